#include "platform/system/PreferenceFileParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pawpath::platform {

namespace {

// What an overflowing number is replaced by before the JSON reader sees it:
// a number the reader takes (it would fail the whole file on the original),
// short enough to fit in the place of any number that overflows ("1e309"),
// and one the store drops as it drops every number with an exponent.
constexpr std::string_view kOverflowMark = "-0E-0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the JSON number at `at`, or 0 when none starts there.
std::size_t NumberLength(std::string_view text, std::size_t at) {
    std::size_t i = at;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i >= text.size() || !IsDigit(text[i])) return 0;
    if (text[i] == '0') ++i;
    else digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return 0;
    }
    return i - at;
}

// True when the JSON number `number` is too large for a double. Worked out
// from its digits, since strtod follows the locale's decimal point.
bool Overflows(std::string_view number) {
    std::string significant;  // the digits from the first one that is not 0
    long long pointShift = 0;  // how far the decimal point sits right of `significant`'s end
    bool afterPoint = false;
    std::size_t i = number[0] == '-' ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (afterPoint) --pointShift;
        if (significant.empty() && number[i] == '0') continue;
        significant += number[i];
    }
    if (significant.empty()) return false;  // zero
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        // Saturates: past a million the answer no longer changes.
        for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000LL);
        if (negative) exponent = -exponent;
    }
    // The power of ten of the leading digit: the number is about 10^magnitude.
    const long long magnitude = exponent + pointShift + static_cast<long long>(significant.size()) - 1;
    if (magnitude < std::numeric_limits<double>::max_exponent10) return false;
    if (magnitude > std::numeric_limits<double>::max_exponent10 + 1) return true;
    // At the edge of the range: the digits without a point read the same in every locale.
    const std::string plain = significant + "e" + std::to_string(exponent + pointShift);
    return std::isinf(std::strtod(plain.c_str(), nullptr));
}

// The text with every number too large for a double replaced by the mark,
// padded with spaces so that byte positions in error messages stay true;
// nothing when there is none.
std::optional<std::string> WithOverflowsMarked(std::string_view text, std::size_t& marked) {
    std::optional<std::string> out;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !IsDigit(c)) continue;
        const std::size_t length = NumberLength(text, i);
        if (length == 0) continue;  // not a number: the reader will say what is wrong
        if (Overflows(text.substr(i, length))) {
            if (!out) out.emplace(text);
            out->replace(i, length, std::string(kOverflowMark) + std::string(length - kOverflowMark.size(), ' '));
            ++marked;
        }
        i += length - 1;
    }
    return out;
}

}  // namespace

// Reads the file as a stream of events instead of building a whole JSON tree,
// so a nested value a few megabytes deep costs a counter, not a tree.
class PreferenceFileParser::Reader {
public:
    using json = nlohmann::json;

    Reader(Result& resultIn, std::size_t overflowsIn) : result(resultIn), overflows(overflowsIn) {}

    bool null() { return Drop("null"); }
    bool boolean(bool) { return Drop("true or false"); }
    bool number_integer(json::number_integer_t v) {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return Drop("a number beyond 32 bits");
        }
        return Keep(static_cast<int>(v));
    }
    // The parser hands numbers from 2^63 up as unsigned; taken as signed
    // they would wrap, and 2^64 - 1 would read as -1.
    bool number_unsigned(json::number_unsigned_t v) {
        if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) {
            return Drop("a number beyond 32 bits");
        }
        return Keep(static_cast<int>(v));
    }
    bool number_float(json::number_float_t, const json::string_t& written) {
        if (overflows > 0 && written == kOverflowMark) {
            --overflows;
            return Drop("a number too large for any number type");
        }
        return Drop("a number with a fraction or exponent");
    }
    bool string(json::string_t& v) { return Keep(std::move(v)); }
    bool binary(json::binary_t&) { return Drop("binary data"); }

    bool start_object(std::size_t) {
        if (depth == 0) {
            ++depth;
            return true;
        }
        return OpenNested();
    }
    // Only the top level may be a table of keys; an array there is not one.
    bool start_array(std::size_t) { return depth == 0 ? NotAnObject() : OpenNested(); }
    bool end_object() {
        --depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    bool key(json::string_t& k) {
        if (depth == 1) currentKey = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        result.error = "not valid JSON near byte " + std::to_string(position);
        return false;
    }

private:
    bool OpenNested() {
        if (depth == 1) Drop("a nested value");
        ++depth;
        return true;
    }

    bool Keep(PreferenceValue value) {
        if (depth == 0) return NotAnObject();
        if (depth == 1) result.values.insert_or_assign(currentKey, std::move(value));
        return true;
    }
    bool Drop(const char* why) {
        if (depth == 0) return NotAnObject();
        if (depth != 1) return true;
        // A good value given for the same key elsewhere in the file stays.
        if (result.dropped.size() < keptDroppedNames) result.dropped.push_back({currentKey, why});
        ++result.droppedCount;
        return true;
    }
    bool NotAnObject() {
        result.error = "not a JSON object";
        return false;
    }

    Result& result;
    // Marks still to come in the text; one the file wrote itself is a plain exponent.
    std::size_t overflows;
    std::string currentKey;
    int depth = 0;
};

PreferenceFileParser::Result PreferenceFileParser::Parse(std::string_view text) {
    Result result;
    // The JSON reader stops at a NUL as if the text ended there, so anything
    // after one would pass unseen; no JSON text may hold the byte at all.
    if (text.find('\0') != std::string_view::npos) {
        result.error = "holds a NUL byte";
        return result;
    }
    // The JSON reader fails the whole file on a number too large for a
    // double, even under a key nobody reads; marked beforehand, it costs
    // only its own key.
    std::size_t overflows = 0;
    const std::optional<std::string> marked = WithOverflowsMarked(text, overflows);
    const std::string_view readable = marked ? std::string_view(*marked) : text;
    Reader reader(result, overflows);
    const bool ok = nlohmann::json::sax_parse(readable.begin(), readable.end(), &reader);
    if (!ok && result.error.empty()) result.error = "not valid JSON";
    if (!result.error.empty()) {
        result.values.clear();
        result.dropped.clear();
        result.droppedCount = 0;
    }
    return result;
}

}  // namespace pawpath::platform
