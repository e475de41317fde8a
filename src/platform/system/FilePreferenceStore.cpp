#include "platform/system/FilePreferenceStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/system/FileBytes.h"
#include "platform/system/PrivateFolder.h"

namespace pawpath::platform {

namespace {

// What the store does once the file has been moved aside.
const std::string startFresh = "starting from defaults";

std::string ErrnoText(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Moves `from` to `to` only if nothing is there yet, so an earlier kept-aside
// file is never replaced.
bool RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // File systems without the flag: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != ENOSYS && errno != EPERM && errno != EMLINK && errno != ENOTSUP) return false;
    // No hard links either (the browser's in-memory files): the game is the
    // only writer of its folder, so a look before the rename is enough.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

const char* KindOfEntry(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// A key as a log line can show it: escaped, and cut short, since a hostile
// file may hold keys of any length and any bytes.
std::string ShownKey(const std::string& key) {
    std::string shown = nlohmann::json(key).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t longest = 40;
    if (shown.size() > longest) shown = shown.substr(0, longest) + "...\"";
    return shown;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string folderPath, LogFunction logFunction, std::string fileName)
    : folder(std::move(folderPath)), log(std::move(logFunction)) {
    filePath = (std::filesystem::path(folder) / fileName).string();
    // The one fixed name that earlier builds wrote through; a start clears it.
    tempPath = (std::filesystem::path(folder) / ("." + fileName + ".tmp")).string();
    // Each write makes a temporary file of a name no file had, so nothing
    // planted under a name known in advance is ever written through; one
    // left by a crash is cleared at the next start.
    tempPrefix = "." + fileName + ".tmp-";
    tempPattern = (std::filesystem::path(folder) / (tempPrefix + "XXXXXX")).string();
    std::error_code ec;
    PrivateFolder::Make(folder, ec);
    if (ec) {
        Report("Preferences: cannot make the data folder " + folder + " (" + ec.message() +
               "); values are kept in memory until it can be written");
    }
    Load();
}

void FilePreferenceStore::Report(const std::string& line) const {
    if (log) log(line);
    else std::cerr << line << '\n';
}

void FilePreferenceStore::ClearTemporary() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == tempPrefix.size() + 6 && name.compare(0, tempPrefix.size(), tempPrefix) == 0) {
            // A writer holds its temporary file locked until it is renamed:
            // one still locked is another instance's save in progress over
            // this folder, which would fail if its file went. A crash's
            // leftover has no lock left (the dead process dropped it).
            const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                ::close(fd);
                continue;
            }
            ::unlink(entry.path().c_str());
            if (fd >= 0) ::close(fd);
        }
    }
    if (::unlink(tempPath.c_str()) == 0 || errno != EISDIR) return;
    // A folder under the temporary name would make every write fail.
    SetAside(tempPath, "is a folder in the way of every write", "");
}

void FilePreferenceStore::Load() {
    ClearTemporary();

    // Anything but a plain file is moved aside before it is opened: a named
    // pipe would hold the start until something writes to it, a link to an
    // endless device would be read until memory ran out, and a folder would
    // make every later save fail.
    struct stat st {};
    if (::stat(filePath.c_str(), &st) != 0) {
        // No file yet, or no folder (already reported).
        if (errno == ENOENT || errno == ENOTDIR) return;
        // There but out of reach: moved aside so that no save writes over it.
        SetAside(filePath, ErrnoText("cannot be looked at"), startFresh);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        SetAside(filePath, std::string("is ") + KindOfEntry(st.st_mode), startFresh);
        return;
    }
    if (static_cast<std::size_t>(st.st_size) > maxFileBytes) {
        SetAside(filePath, "is larger than " + std::to_string(maxFileBytes) + " bytes", startFresh);
        return;
    }
    // Non-blocking as well, in case a pipe took the file's place since the look.
    const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return;
        SetAside(filePath, ErrnoText("cannot be opened"), startFresh);
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SetAside(filePath, "changed into something other than a file while being opened", startFresh);
        return;
    }
    std::string text;
    char chunk[4096];
    // One byte past the limit is enough to tell a file that grew since the look.
    while (text.size() <= maxFileBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = ErrnoText("cannot be read");
            ::close(fd);
            SetAside(filePath, why, startFresh);
            return;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (text.size() > maxFileBytes) {
        SetAside(filePath, "is larger than " + std::to_string(maxFileBytes) + " bytes", startFresh);
        return;
    }

    const PreferenceFileParser::Result parsed = PreferenceFileParser::Parse(text);
    if (!parsed.error.empty()) {
        SetAside(filePath, "is damaged (" + parsed.error + ")", startFresh);
        return;
    }
    if (parsed.droppedCount > 0) {
        KeepGoodKeys(parsed, text);
        return;
    }
    values = parsed.values;
}

void FilePreferenceStore::KeepGoodKeys(const PreferenceFileParser::Result& parsed, const std::string& text) {
    values = parsed.values;
    std::string names;
    for (const PreferenceFileParser::DroppedKey& d : parsed.dropped) {
        if (!names.empty()) names += ", ";
        names += ShownKey(d.key) + " (" + d.why + ")";
    }
    if (parsed.droppedCount > parsed.dropped.size()) {
        names += " and " + std::to_string(parsed.droppedCount - parsed.dropped.size()) + " more";
    }
    const std::string line = "Preferences: left out " + std::to_string(parsed.droppedCount) + " key(s) of " + filePath +
                             " that this store never writes: " + names + "; every other key is kept";
    // The original stays where it is until its copy is safe, so no moment
    // passes without the player's progress on disk.
    const std::string copy = KeepCopy(text);
    if (copy.empty()) {
        Report(line + "; no copy of the file could be kept (" + std::strerror(errno) +
               "), so it stays as it is until the next change");
        return;
    }
    Report(line + "; kept the original as " + copy);
    Save(Serialize(values));
}

std::string FilePreferenceStore::KeepCopy(const std::string& text) const {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = filePath + ".damaged-" + std::to_string(n);
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        ::fchmod(fd, 0600);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        bool ok = FileBytes::WriteAll(fd, std::span<const std::uint8_t>(bytes, text.size())) && ::fsync(fd) == 0;
        int failure = ok ? 0 : errno;
        if (::close(fd) != 0 && ok) {
            ok = false;
            failure = errno;
        }
        if (!ok) {
            ::unlink(aside.c_str());
            errno = failure;
            return {};
        }
        return aside;
    }
    errno = EEXIST;
    return {};
}

void FilePreferenceStore::SetAside(const std::string& path, const std::string& reason, const std::string& then) {
    const std::string tail = then.empty() ? "" : "; " + then;
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        if (RenameNoReplace(path, aside)) {
            Report("Preferences: " + path + " " + reason + "; kept it as " + aside + tail);
            return;
        }
        if (errno != EEXIST) break;
    }
    Report("Preferences: " + path + " " + reason + " and could not be moved aside (" + std::strerror(errno) + ")" +
           tail);
}

int FilePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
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

std::vector<std::string> FilePreferenceStore::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

void FilePreferenceStore::SetInt(const std::string& key, int value) {
    Apply(PreferenceBatch().SetInt(key, value));
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Apply(PreferenceBatch().SetString(key, value));
}

void FilePreferenceStore::DeleteKey(const std::string& key) { Apply(PreferenceBatch().DeleteKey(key)); }

void FilePreferenceStore::Apply(const PreferenceBatch& batch) {
    Values next = values;
    bool changed = false;
    const auto store = [&](const std::string& key, PreferenceValue value) {
        const auto it = next.find(key);
        if (it != next.end() && it->second == value) return;
        next.insert_or_assign(key, std::move(value));
        changed = true;
    };
    for (const PreferenceBatch::Change& change : batch.Changes()) {
        if (const auto* c = std::get_if<PreferenceBatch::SetIntChange>(&change)) store(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::SetStringChange>(&change)) store(c->key, c->value);
        else if (const auto* c = std::get_if<PreferenceBatch::DeleteChange>(&change)) changed |= next.erase(c->key) > 0;
    }
    // A value written again unchanged costs no disk write, unless an earlier
    // write failed and the disk is still behind the memory.
    if (!changed && !unsaved) return;
    const std::string contents = Serialize(next);
    // A file the next start would refuse to read is a file lost: better to
    // refuse the one change that makes it so.
    if (contents.size() > maxFileBytes) {
        Report("Preferences: refused a change that would make " + filePath + " larger than " +
               std::to_string(maxFileBytes) + " bytes; every value stays as it was");
        return;
    }
    values = std::move(next);
    Save(contents);
}

std::string FilePreferenceStore::Serialize(const Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* v = std::get_if<int>(&value)) doc[key] = *v;
        else doc[key] = std::get<std::string>(value);
    }
    // Texts that are not UTF-8 cannot be JSON; their bad bytes are stored as
    // U+FFFD rather than losing the whole file.
    constexpr auto replace = nlohmann::json::error_handler_t::replace;
    std::string contents = doc.dump(1, '\t', false, replace) + "\n";
    // Laid out one key a line for whoever opens the file; a file of many tiny
    // keys may only fit under the limit without the layout.
    if (contents.size() > maxFileBytes) contents = doc.dump(-1, ' ', false, replace);
    return contents;
}

void FilePreferenceStore::Save(const std::string& contents) {
    std::string error;
    if (WriteFileAtomically(contents, error)) {
        unsaved = false;
        if (!lastSaveError.empty()) {
            Report("Preferences: saved " + filePath + " again; every change is on disk");
            lastSaveError.clear();
        }
        return;
    }
    unsaved = true;
    if (error != lastSaveError) {
        Report("Preferences: could not save " + filePath + " (" + error +
               "); changes are kept in memory and the file on disk is as it was; each later change tries again");
    }
    lastSaveError = error;
}

bool FilePreferenceStore::WriteFileAtomically(const std::string& contents, std::string& error) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    const std::span<const std::uint8_t> span(bytes, contents.size());
    if (FileBytes::WriteAtomically(filePath, span, error, tempPattern)) return true;
    if (errno != ENOENT) return false;
    // The data folder was removed while the game ran: it is made again, and
    // the memory, which holds every value, fills it.
    std::error_code ec;
    PrivateFolder::Make(folder, ec);
    return FileBytes::WriteAtomically(filePath, span, error, tempPattern);
}

}  // namespace pawpath::platform
