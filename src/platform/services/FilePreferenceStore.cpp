/*
 * Keeps integers and texts in a map and mirrors that map to one JSON file. The constructor builds
 * the paths, makes the folder and loads once; from then on reads are answered from memory. Single
 * changes become a batch of one, so they all go through Apply, which updates the map and has Save
 * rewrite the whole file. A failed write sets unsaved, and the next Apply then tries again even if
 * it changes nothing.
 */
#include "platform/services/FilePreferenceStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/services/FileBytes.h"

namespace pawpath::platform {

namespace {

// Reads errno, so it must run before any call that may overwrite it; Load builds its message
// before it closes the descriptor.
std::string ErrnoText(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Moves `from` to `to` only if nothing is there yet, so an earlier kept-aside
// file is never replaced.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // The kernel checks and moves in one step, so no file can appear under `to` in between. A
    // taken name gives EEXIST, which SetAside relies on to try the next number.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two are taken to mean that the flag or the call is not supported; any other error goes
    // back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string folderPath, LogFunction logFunction, std::string fileName)
    : folder(std::move(folderPath)), log(std::move(logFunction)) {
    filePath = (std::filesystem::path(folder) / fileName).string();
    // One fixed temporary name: a write cut short by a crash leaves at most
    // this one file, and the next write or start clears it.
    tempPath = (std::filesystem::path(folder) / ("." + fileName + ".tmp")).string();
    // The error code keeps a failure from throwing. The store still works from memory then, and
    // Save reports it when it cannot write.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    Load();
}

void FilePreferenceStore::Report(const std::string& line) const {
    if (log) log(line);
    else std::cerr << line << '\n';
}

void FilePreferenceStore::Load() {
    ::unlink(tempPath.c_str());

    const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is a normal first start, so it is not reported.
        if (errno != ENOENT) Report("Preferences: cannot read " + filePath + " (" + ErrnoText("open") + "); using defaults");
        return;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Report("Preferences: cannot read " + filePath + " (" + ErrnoText("read") + "); using defaults");
            ::close(fd);
            return;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);

    // With exceptions off, bad text comes back as a discarded value. An empty file counts as bad
    // text too and is set aside.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside(doc.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    // Filled apart from `values` and handed over only once every key has passed, so a bad entry
    // leaves the store empty rather than half filled: {"a": 1, "b": true} keeps neither key.
    std::map<std::string, Value> read;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            read.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            read.emplace(key, static_cast<int>(value.get<std::int64_t>()));
        } else {
            // This store never writes anything else: the file was changed or broken outside it.
            SetAside("key \"" + key + "\" holds neither a 32-bit integer nor a text");
            return;
        }
    }
    values = std::move(read);
}

void FilePreferenceStore::SetAside(const std::string& reason) {
    // The first free number wins: with .damaged-1 and .damaged-2 already there, the file becomes
    // .damaged-3.
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = filePath + ".damaged-" + std::to_string(n);
        if (RenameNoReplace(filePath, aside)) {
            Report("Preferences: " + filePath + " is damaged (" + reason + "); kept it as " + aside +
                   " and started from defaults");
            return;
        }
        // Only a taken name is worth another number; after any other error the loop stops, with
        // errno still there for the report below.
        if (errno != EEXIST) break;
    }
    Report("Preferences: " + filePath + " is damaged (" + reason + ") and could not be moved aside (" +
           std::strerror(errno) + "); started from defaults");
}

int FilePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // Nothing is converted: a key that holds a text gives the default here, although HasKey says
    // true for it.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

std::string FilePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool FilePreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

void FilePreferenceStore::SetInt(const std::string& key, int value) {
    Apply(PreferenceBatch().SetInt(key, value));
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Apply(PreferenceBatch().SetString(key, value));
}

void FilePreferenceStore::DeleteKey(const std::string& key) { Apply(PreferenceBatch().DeleteKey(key)); }

void FilePreferenceStore::Apply(const PreferenceBatch& batch) {
    bool changed = false;
    const auto store = [&](const std::string& key, Value value) {
        const auto it = values.find(key);
        // The variants are compared with their type, so storing the text "5" over the integer 5
        // counts as a change.
        if (it != values.end() && it->second == value) return;
        values.insert_or_assign(key, std::move(value));
        changed = true;
    };
    // Changes are applied in the order the batch lists them, so the last one for a key wins, and a
    // single Save afterwards covers them all.
    for (const PreferenceBatch::Change& change : batch.Changes()) {
        if (const auto* c = std::get_if<PreferenceBatch::SetIntChange>(&change)) store(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::SetStringChange>(&change)) store(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::DeleteChange>(&change)) changed |= values.erase(c->key) > 0;
    }
    // A value written again unchanged costs no disk write, unless an earlier
    // write failed and the disk is still behind the memory.
    if (changed || unsaved) Save();
}

void FilePreferenceStore::Save() {
    // Starts as an object because a default json value is null: with no keys left the file must
    // hold {}, or the next Load would set it aside.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* v = std::get_if<int>(&value)) doc[key] = *v;
        else doc[key] = std::get<std::string>(value);
    }
    // Texts that are not UTF-8 cannot be JSON; their bad bytes are stored as
    // U+FFFD rather than losing the whole file.
    const std::string contents = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (WriteFileAtomically(contents, error)) {
        unsaved = false;
        return;
    }
    unsaved = true;
    Report("Preferences: could not save " + filePath + " (" + error +
           "); the change is kept in memory and the file on disk is unchanged");
}

bool FilePreferenceStore::WriteFileAtomically(const std::string& contents, std::string& error) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    // tempPath is the name Load unlinks at the start. It lies in the same folder as filePath,
    // since a rename cannot cross file systems.
    return FileBytes::WriteAtomically(filePath, std::span<const std::uint8_t>(bytes, contents.size()), error, tempPath);
}

}  // namespace pawpath::platform
