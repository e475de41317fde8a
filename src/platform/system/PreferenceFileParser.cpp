#include "platform/system/PreferenceFileParser.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace pawpath::platform {

// Reads the file as a stream of events instead of building a whole JSON tree,
// so a nested value a few megabytes deep costs a counter, not a tree.
class PreferenceFileParser::Reader {
public:
    using json = nlohmann::json;

    explicit Reader(Result& resultIn) : result(resultIn) {}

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
    bool number_float(json::number_float_t, const json::string_t&) { return Drop("a number with a fraction or exponent"); }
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
    Reader reader(result);
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok && result.error.empty()) result.error = "not valid JSON";
    if (!result.error.empty()) {
        result.values.clear();
        result.dropped.clear();
        result.droppedCount = 0;
    }
    return result;
}

}  // namespace pawpath::platform
