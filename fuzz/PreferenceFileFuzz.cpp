// Any bytes as the content of the preference file. Loading them must not
// crash, hang or leak; what the store kept must read as one kind per key, and
// after a save a second start must find exactly the same keys and values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
