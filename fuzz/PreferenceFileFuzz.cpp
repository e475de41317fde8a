// Any bytes as the content of the preference file. Loading them must not
// crash, hang or leak; what the store kept must read as one kind per key;
// every good key of a file that is a JSON object must be kept with its value;
// and after a save a second start must find exactly the same keys and values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/TempFolder.h"
#include "platform/system/FilePreferenceStore.h"

namespace {

using pawpath::platform::FilePreferenceStore;
using pawpath::platform::PreferenceBatch;
using pawpath::platform::TempFolder;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "PreferenceFileFuzz: %s\n", what);
    std::abort();
}

struct Reading {
    bool isInt = false;
    int number = 0;
    std::string text;
    bool operator==(const Reading&) const = default;
};

// The store has no call that tells a key's kind; an integer key ignores the
// default asked for, a text key ignores the text default.
Reading Read(const FilePreferenceStore& store, const std::string& key) {
    const int a = store.GetInt(key, 1);
    if (a == store.GetInt(key, 2)) return {true, a, {}};
    const std::string text = store.GetString(key, "\x01");
    Require(text == store.GetString(key, "\x02"), "a key that is neither an integer nor a text");
    return {false, 0, text};
}

// What the file holds as the JSON reader sees it, worked out apart from the
// store: the last good value of each top-level key (a 32-bit integer or a
// text). Nothing when the file is not a JSON object. A number too large for
// a double fails the reader; it is a bad value of its key, so it is put out
// of the way at the place the reader names and the file read again.
class Expected : public nlohmann::json_sax<nlohmann::json> {
public:
    using json = nlohmann::json;

    static std::optional<std::map<std::string, Reading>> Of(std::string text) {
        if (text.find('\0') != std::string::npos) return std::nullopt;  // never in a JSON text
        for (;;) {
            Expected reader;
            if (json::sax_parse(text, &reader)) return reader.values;
            if (!reader.overflowAt) return std::nullopt;
            const std::size_t end = *reader.overflowAt;
            const std::size_t length = reader.overflowToken.size();
            Require(end >= length && text.compare(end - length, length, reader.overflowToken) == 0,
                    "the reader named an overflowing number that is not there");
            text.replace(end - length, length, std::string(length, ' ').replace(0, 4, "null"));
        }
    }

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t v) override {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return Other();
        return Good({true, static_cast<int>(v), {}});
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())) return Other();
        return Good({true, static_cast<int>(v), {}});
    }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool string(string_t& v) override { return Good({false, 0, v}); }
    bool binary(binary_t&) override { return Other(); }
    bool start_object(std::size_t) override { return ++depth, true; }
    bool start_array(std::size_t) override { return depth == 0 ? false : (++depth, true); }
    bool end_object() override { return --depth, true; }
    bool end_array() override { return --depth, true; }
    bool key(string_t& k) override {
        if (depth == 1) currentKey = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        if (e.id == 406) {
            overflowAt = position;
            overflowToken = token;
        }
        return false;
    }

private:
    bool Good(Reading value) {
        if (depth == 0) return false;
        if (depth == 1) values.insert_or_assign(currentKey, std::move(value));
        return true;
    }
    bool Other() const { return depth != 0; }

    std::map<std::string, Reading> values;
    std::string currentKey;
    int depth = 0;
    std::optional<std::size_t> overflowAt;
    std::string overflowToken;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder("pawpath-fuzz");
    // Each input starts from an empty folder: copies kept aside by earlier
    // inputs would otherwise pile up.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::filesystem::remove_all(entry.path());
    }
    {
        std::ofstream out(folder / "preferences.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    int lines = 0;
    FilePreferenceStore store(folder.Path(), [&lines](const std::string&) { ++lines; });
    Require(lines <= 1, "one start said more than one thing about one file");
    for (const std::string& key : store.GetKeys()) {
        Require(store.HasKey(key), "a listed key the store does not hold");
        Read(store, key);
    }
    Require(!store.HasKey("\x01not-a-key"), "a key from nowhere");
    if (const auto expected = Expected::Of(std::string(reinterpret_cast<const char*>(data), size))) {
        Require(store.GetKeys().size() == expected->size(), "the store kept a bad key or lost a good one");
        for (const auto& [key, value] : *expected) {
            Require(store.HasKey(key) && Read(store, key) == value, "a good key was lost or changed");
        }
    }

    store.Apply(PreferenceBatch().SetInt("level", 3).SetString("save", "1-x-").SetInt("help", -1));
    Require(!store.HasUnsavedChanges(), "a write to a working folder failed");

    int laterLines = 0;
    const FilePreferenceStore again(folder.Path(), [&laterLines](const std::string&) { ++laterLines; });
    Require(laterLines == 0, "a file this store wrote did not load cleanly");
    Require(again.GetKeys() == store.GetKeys(), "the keys changed between two starts");
    for (const std::string& key : store.GetKeys()) {
        Require(Read(again, key) == Read(store, key), "a value changed between two starts");
    }
    return 0;
}
