#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/FilePreferenceStore.h"
#include "platform/headless/TempFolder.h"

using namespace pawpath::platform;
namespace fs = std::filesystem;

namespace {

struct LogCapture {
    std::vector<std::string> lines;
    FilePreferenceStore::LogFunction Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    bool Has(const std::string& text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(FilePreferenceStore, ValuesSurviveANewStoreOnTheSameFolder) {
    TempFolder dir("prefs");
    LogCapture log;
    {
        FilePreferenceStore store(dir.Path(), log.Sink());
        store.SetInt("level", 12);
        store.SetInt("low", INT_MIN);
        store.SetInt("high", INT_MAX);
        store.SetString("save", "3-x-17-\"quoted\"\nnext line");
        store.SetString("word", "Cấp độ");
        store.SetString("empty", "");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        store.SetInt("retyped", 4);
        store.SetString("retyped", "now text");
        store.Apply(PreferenceBatch().SetInt("loadsave", 1).SetInt("help", 2).SetString("note", "a").SetInt("help", 1));
    }
    FilePreferenceStore again(dir.Path(), log.Sink());
    EXPECT_EQ(again.GetInt("level"), 12);
    EXPECT_EQ(again.GetInt("low"), INT_MIN);
    EXPECT_EQ(again.GetInt("high"), INT_MAX);
    EXPECT_EQ(again.GetString("save"), "3-x-17-\"quoted\"\nnext line");
    EXPECT_EQ(again.GetString("word"), "Cấp độ");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.GetString("empty", "default"), "");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("gone", -1), -1);
    // A batch's later change to a key wins, as it would one call at a time.
    EXPECT_EQ(again.GetInt("loadsave"), 1);
    EXPECT_EQ(again.GetInt("help"), 1);
    EXPECT_EQ(again.GetString("note"), "a");
    // One key, one kind: asking for the other kind gives the caller's default.
    EXPECT_EQ(again.GetString("retyped"), "now text");
    EXPECT_EQ(again.GetInt("retyped", -7), -7);
    EXPECT_EQ(again.GetString("level", "none"), "none");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<std::string>{"preferences.json"});
}

// Without the checks before reading, the pipe row waits for ever and the
// device row reads until memory runs out; the alarm and the address-space
// ceiling turn both into a failed test instead of a stuck machine.
class ReadGuard {
public:
    ReadGuard() {
        alarm(60);
#if !defined(__SANITIZE_ADDRESS__)
        getrlimit(RLIMIT_AS, &old);
        rlimit ceiling = old;
        ceiling.rlim_cur = rlim_t{4} << 30;
        setrlimit(RLIMIT_AS, &ceiling);
#endif
    }
    ~ReadGuard() {
        alarm(0);
#if !defined(__SANITIZE_ADDRESS__)
        setrlimit(RLIMIT_AS, &old);
#endif
    }

private:
    [[maybe_unused]] rlimit old{};
};

TEST(FilePreferenceStore, AnythingButAGoodFileGivesDefaultsALogLineAndTheEntryKeptAside) {
    struct Row {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* logWords;
        fs::file_type asideType;
    };
    const auto text = [](std::string contents) {
        return [contents](const std::string& file) { WriteFile(file, contents); };
    };
    const std::vector<Row> rows = {
        {"cut off mid-write", text("{\"level\": 3, \"sa"), "damaged (not valid JSON", fs::file_type::regular},
        {"empty", text(""), "damaged (not valid JSON", fs::file_type::regular},
        {"not text", text("\x01\x02garbage\xff"), "damaged (not valid JSON", fs::file_type::regular},
        {"an array", text("[1, 2, 3]"), "not a JSON object", fs::file_type::regular},
        {"a lone text", text("\"level\""), "not a JSON object", fs::file_type::regular},
        {"a NUL and more after the object", text(std::string("{\"level\": 3}\0{\"x\": 1}", 21)), "NUL",
         fs::file_type::regular},
        {"a second object after the first", text("{\"level\": 3} {}"), "damaged (not valid JSON",
         fs::file_type::regular},
        {"valid but too large",
         text("{\"level\": 3}" + std::string(FilePreferenceStore::maxFileBytes, ' ')), "larger than",
         fs::file_type::regular},
        {"a named pipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "a named pipe",
         fs::file_type::fifo},
        {"a link to an endless device", [](const std::string& file) { fs::create_symlink("/dev/zero", file); },
         "a device", fs::file_type::symlink},
        {"a folder",
         [](const std::string& file) {
             fs::create_directory(file);
             WriteFile(file + "/inside", "kept");
         },
         "a folder", fs::file_type::directory},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder dir("prefs");
        const std::string file = dir / "preferences.json";
        const std::string aside = file + ".damaged-1";
        row.make(file);
        const std::string original = fs::is_regular_file(file) ? ReadFile(file) : "";
        LogCapture log;
        std::unique_ptr<FilePreferenceStore> store;
        {
            ReadGuard guard;
            store = std::make_unique<FilePreferenceStore>(dir.Path(), log.Sink());
        }
        EXPECT_FALSE(store->HasKey("level"));
        EXPECT_EQ(store->GetInt("level", 1), 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Has(row.logWords)) << log.lines[0];
        EXPECT_TRUE(log.Has("kept it as " + aside)) << log.lines[0];

        // The entry itself is what was moved, untouched.
        EXPECT_EQ(fs::symlink_status(aside).type(), row.asideType);
        if (row.asideType == fs::file_type::regular) {
            EXPECT_EQ(ReadFile(aside), original);
        } else if (row.asideType == fs::file_type::symlink) {
            EXPECT_EQ(fs::read_symlink(aside), "/dev/zero");
        } else if (row.asideType == fs::file_type::directory) {
            EXPECT_EQ(ReadFile(aside + "/inside"), "kept");
        }

        // Saving works from the first change on, and the next start is clean.
        store->SetInt("level", 4);
        EXPECT_FALSE(store->HasUnsavedChanges());
        LogCapture again;
        EXPECT_EQ(FilePreferenceStore(dir.Path(), again.Sink()).GetInt("level"), 4);
        EXPECT_TRUE(again.lines.empty());
        EXPECT_EQ(FolderEntries(dir.Path()), (std::set<std::string>{"preferences.json", "preferences.json.damaged-1"}));
    }
}

// A value of a kind this store never writes costs that key alone; the rest of
// the player's progress loads, and the untouched original is kept aside.
TEST(FilePreferenceStore, AKeyOfTheWrongKindIsDroppedAloneAndTheOriginalKept) {
    const std::vector<std::pair<const char*, const char*>> badValues = {
        {"1.5", "fraction"},
        {"1e2", "exponent"},
        {"-0.0", "fraction"},
        {"true", "true or false"},
        {"null", "null"},
        {"{\"level\": 99}", "nested"},
        {"[1, [2]]", "nested"},
        {"2147483648", "beyond 32 bits"},
        {"-2147483649", "beyond 32 bits"},
        {"9223372036854775808", "beyond 32 bits"},   // 2^63: the first number held unsigned
        {"18446744073709551615", "beyond 32 bits"},  // 2^64 - 1: would wrap to -1
        {"18446744073709551616", "exponent"},        // 2^64: beyond any integer, read as a fraction
    };
    for (const auto& [bad, why] : badValues) {
        SCOPED_TRACE(bad);
        TempFolder dir("prefs");
        const std::string file = dir / "preferences.json";
        const std::string original = std::string("{\"level\": 12, \"bad\": ") + bad +
                                     ", \"save\": \"3-x-\", \"maxlevel\": 40, \"low\": -2147483648}";
        WriteFile(file, original);
        LogCapture log;
        FilePreferenceStore store(dir.Path(), log.Sink());
        EXPECT_EQ(store.GetKeys(), (std::vector<std::string>{"level", "low", "maxlevel", "save"}));
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(store.GetInt("maxlevel"), 40);
        EXPECT_EQ(store.GetInt("low"), INT_MIN);
        EXPECT_EQ(store.GetString("save"), "3-x-");
        EXPECT_EQ(store.GetInt("bad", 7), 7);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Has("\"bad\"")) << log.lines[0];
        EXPECT_TRUE(log.Has(why)) << log.lines[0];
        EXPECT_TRUE(log.Has("kept the original as " + file + ".damaged-1")) << log.lines[0];
        EXPECT_EQ(ReadFile(file + ".damaged-1"), original);

        // The file in place holds the good keys only, so the next start
        // neither complains nor keeps another copy.
        LogCapture again;
        FilePreferenceStore next(dir.Path(), again.Sink());
        EXPECT_TRUE(again.lines.empty());
        EXPECT_EQ(next.GetKeys(), store.GetKeys());
        EXPECT_EQ(next.GetInt("level"), 12);
        EXPECT_EQ(FolderEntries(dir.Path()), (std::set<std::string>{"preferences.json", "preferences.json.damaged-1"}));
    }
}

// The JSON reader gives up on a number too large for a double; such a
// number is only a bad value of its key, wherever it stands.
TEST(FilePreferenceStore, ANumberTooLargeForAnyNumberTypeCostsOnlyItsKey) {
    const std::string digits401 = "1" + std::string(400, '0');
    const std::vector<std::string> files = {
        R"({"level": 12, "maxlevel": 1e400, "save": "3-x-"})",
        R"({"level": 12, "unknown": -1e400, "save": "3-x-"})",
        "{\"level\": 12, \"unknown\": " + digits401 + ", \"save\": \"3-x-\"}",
        "{\"level\": 12, \"unknown\": -" + digits401 + ".5e-3, \"save\": \"3-x-\"}",
        R"({"level": 12, "unknown": [1, {"a": 1.8e308}], "save": "3-x-"})",
        R"({"level": 12, "unknown": 0.00000000000000000000001e332, "save": "3-x-"})",
        // A key given twice keeps its good value.
        R"({"level": 12, "level": 9e99999999999999999999999, "save": "3-x-"})",
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text.substr(0, 80));
        TempFolder dir("prefs");
        WriteFile(dir / "preferences.json", text);
        LogCapture log;
        FilePreferenceStore store(dir.Path(), log.Sink());
        EXPECT_EQ(store.GetInt("level"), 12);
        EXPECT_EQ(store.GetString("save"), "3-x-");
        EXPECT_EQ(store.GetKeys(), (std::vector<std::string>{"level", "save"}));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_FALSE(log.Has("damaged (")) << log.lines[0];
        EXPECT_TRUE(log.Has("every other key is kept")) << log.lines[0];
    }
    // Numbers near the edge of the range that a double holds are ordinary
    // bad values, and a broken file is still refused whole, with the byte
    // its fault is at.
    TempFolder dir("prefs");
    WriteFile(dir / "preferences.json", R"({"level": 12, "a": 1.7e308, "b": 1e-400, "c": 1e400 ] })");
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_TRUE(log.Has("is damaged (not valid JSON near byte 53)")) << log.lines.at(0);
}

TEST(FilePreferenceStore, AFileOfManyBadKeysGivesOneShortLogLine) {
    TempFolder dir("prefs");
    std::string contents = "{\"level\": 5";
    for (int i = 0; i < 5000; ++i) contents += ", \"k" + std::to_string(i) + std::string(200, 'x') + "\": true";
    WriteFile(dir / "preferences.json", contents + "}");
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    EXPECT_EQ(store.GetKeys(), std::vector<std::string>{"level"});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("left out 5000 key(s)"));
    EXPECT_TRUE(log.Has("and 4992 more"));
    EXPECT_LT(log.lines[0].size(), 1500u);
}

TEST(FilePreferenceStore, ASecondDamagedFileNeverReplacesTheFirstKeptAside) {
    TempFolder dir("prefs");
    const std::string file = dir / "preferences.json";
    WriteFile(file, "first {");
    { FilePreferenceStore store(dir.Path(), [](const std::string&) {}); }
    WriteFile(file, "second {");
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    EXPECT_EQ(ReadFile(file + ".damaged-1"), "first {");
    EXPECT_EQ(ReadFile(file + ".damaged-2"), "second {");
    EXPECT_TRUE(log.Has("damaged-2"));
}

// Every write goes through the one temporary name, so a folder there would
// stop them all.
TEST(FilePreferenceStore, AFolderUnderTheTemporaryNameIsMovedOutOfTheWay) {
    TempFolder dir("prefs");
    fs::create_directory(dir / ".preferences.json.tmp");
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    store.SetInt("level", 2);
    EXPECT_FALSE(store.HasUnsavedChanges());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("kept it as " + (dir / ".preferences.json.tmp.damaged-1")));
    EXPECT_TRUE(fs::is_directory(dir / ".preferences.json.tmp.damaged-1"));
    EXPECT_EQ(FilePreferenceStore(dir.Path(), nullptr).GetInt("level"), 2);
}

// Nothing planted in the data folder is written through: a hard link or a
// symbolic link under the temporary name earlier builds used, made while the
// game runs, neither takes the new file nor stops the saves; a temporary file
// a crash left is cleared at the next start, while one another instance is
// still writing over the same folder (it holds it locked) is left to it.
TEST(FilePreferenceStore, WritesNeverGoThroughANamePlantedInTheFolder) {
    TempFolder dir("prefs");
    const std::string victim = dir / "victim";
    WriteFile(victim, "someone else's file");
    WriteFile(dir / ".preferences.json.tmp-Ab12Cd", "a crash's leftover");
    WriteFile(dir / ".preferences.json.tmp-Ef34Gh", "another instance's save, half written");
    const std::string writing = dir / ".preferences.json.tmp-Ef34Gh";
    const int writer = open(writing.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    fs::create_hard_link(victim, dir / ".preferences.json.tmp");
    fs::create_symlink(victim, dir / ".preferences.json.tmp.link");
    store.SetInt("level", 4);
    store.SetString("save", "1-x-");
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(log.lines.empty()) << log.lines.at(0);
    EXPECT_EQ(ReadFile(victim), "someone else's file");
    EXPECT_EQ(FolderEntries(dir.Path()),
              (std::set<std::string>{"preferences.json", ".preferences.json.tmp", ".preferences.json.tmp.link",
                                     ".preferences.json.tmp-Ef34Gh", "victim"}));
    close(writer);
    EXPECT_EQ(FilePreferenceStore(dir.Path(), nullptr).GetInt("level"), 4);
}

// The player's progress is the player's alone: the folders the store makes
// and the files it writes are owner-only whatever the umask allows.
TEST(FilePreferenceStore, TheFolderAndFilesItMakesAreTheOwnersOnly) {
    const auto modeOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        TempFolder dir("prefs");
        const mode_t old = umask(mask);
        {
            FilePreferenceStore store(dir / "share/pawpath", [](const std::string&) {});
            store.SetInt("level", 3);
        }
        WriteFile(dir / "share/pawpath/preferences.json", "{\"level\": 3, \"bad\": true}");
        { FilePreferenceStore store(dir / "share/pawpath", [](const std::string&) {}); }
        umask(old);
        EXPECT_EQ(modeOf(dir / "share"), 0700u);
        EXPECT_EQ(modeOf(dir / "share/pawpath"), 0700u);
        EXPECT_EQ(modeOf(dir / "share/pawpath/preferences.json"), 0600u);
        EXPECT_EQ(modeOf(dir / "share/pawpath/preferences.json.damaged-1"), 0600u);
    }
}

// Root writes anywhere whatever the folder's mode says; the test takes an
// ordinary user's identity while the folder is read-only so that the mode holds.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string pathIn) : path(std::move(pathIn)) {
        chmod(path.c_str(), 0555);
        if (geteuid() == 0) {
            // The player's files are the player's own (owner-only), as they
            // are for the user the test becomes.
            Own(65534);
            dropped = seteuid(65534) == 0;
        }
    }
    ~ReadOnlyFolder() {
        // The rest of the run needs root back; going on without it would only confuse.
        if (dropped && seteuid(0) != 0) std::abort();
        if (dropped) Own(0);
        chmod(path.c_str(), 0755);
    }
    bool Holds() const { return dropped || geteuid() != 0; }

private:
    void Own(uid_t user) const {
        if (chown(path.c_str(), user, static_cast<gid_t>(-1)) != 0) return;
        for (const auto& e : fs::directory_iterator(path)) {
            if (lchown(e.path().c_str(), user, static_cast<gid_t>(-1)) != 0) return;
        }
    }

    std::string path;
    bool dropped = false;
};

// The file-size limit cuts a write off as a full disk does, and holds for root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = 4096;
        oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

// Storage that fails while the game runs: the store goes on serving every
// value, says so once rather than once a change, changes nothing already on
// disk, and once the storage is back one change stores everything.
TEST(FilePreferenceStore, StorageThatFailsWhileRunningLosesNothing) {
    struct Row {
        const char* name;
        // Puts the fault in place for as long as the returned object lives;
        // returns where the file stored before the fault is found meanwhile.
        std::function<std::shared_ptr<void>(const TempFolder& dir, std::string& keptFile)> fault;
    };
    const std::vector<Row> rows = {
        {"full disk",
         [](const TempFolder& dir, std::string& keptFile) {
             keptFile = dir / "data/preferences.json";
             return std::make_shared<FullDisk>();
         }},
        {"read-only folder",
         [](const TempFolder& dir, std::string& keptFile) {
             keptFile = dir / "data/preferences.json";
             chmod(dir.Path().c_str(), 0755);  // only the data folder's own mode may stand in the way
             auto readOnly = std::make_shared<ReadOnlyFolder>(dir / "data");
             EXPECT_TRUE(readOnly->Holds()) << "cannot take an ordinary user's identity here";
             return readOnly;
         }},
        {"folder replaced by a file",
         [](const TempFolder& dir, std::string& keptFile) {
             keptFile = dir / "away/preferences.json";
             fs::rename(dir / "data", dir / "away");
             WriteFile(dir / "data", "someone else's file");
             // Taking the file away again is the end of the fault; the store
             // then makes the folder anew.
             return std::shared_ptr<void>(nullptr, [path = dir / "data"](void*) {
                 EXPECT_EQ(ReadFile(path), "someone else's file");
                 fs::remove(path);
             });
         }},
    };
    const std::string longSave(8 * 1024, '7');  // more than the full disk's room
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder dir("prefs");
        const std::string data = dir / "data";
        LogCapture log;
        FilePreferenceStore store(data, log.Sink());
        store.Apply(PreferenceBatch().SetInt("maxlevel", 40).SetInt("level", 7).SetString("save", longSave));
        const std::string before = ReadFile(data + "/preferences.json");
        ASSERT_FALSE(before.empty());
        {
            std::string keptFile;
            const std::shared_ptr<void> fault = row.fault(dir, keptFile);
            store.SetInt("level", 8);
            store.SetString("save", longSave + "-x");
            store.Apply(PreferenceBatch().SetInt("help", 1).SetInt("loadsave", 1));
            store.SetInt("sound", 0);

            EXPECT_EQ(store.GetInt("level"), 8);
            EXPECT_EQ(store.GetString("save"), longSave + "-x");
            EXPECT_EQ(store.GetInt("loadsave"), 1);
            EXPECT_EQ(store.GetInt("sound", 1), 0);
            EXPECT_TRUE(store.HasUnsavedChanges());
            EXPECT_TRUE(ReadFile(keptFile) == before);
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_TRUE(log.Has("could not save"));
            EXPECT_TRUE(log.Has("kept in memory"));
        }
        store.SetInt("music", 1);
        EXPECT_FALSE(store.HasUnsavedChanges());
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_TRUE(log.Has("again"));

        FilePreferenceStore after(data, nullptr);
        EXPECT_EQ(after.GetInt("maxlevel"), 40);
        EXPECT_EQ(after.GetInt("level"), 8);
        EXPECT_EQ(after.GetString("save"), longSave + "-x");
        EXPECT_EQ(after.GetInt("help"), 1);
        EXPECT_EQ(after.GetInt("loadsave"), 1);
        EXPECT_EQ(after.GetInt("sound", 1), 0);
        EXPECT_EQ(after.GetInt("music"), 1);
        EXPECT_EQ(FolderEntries(data), std::set<std::string>{"preferences.json"});  // no half-written file
    }
}

TEST(FilePreferenceStore, FolderThatCannotExistKeepsValuesInMemoryAndSaysSo) {
    TempFolder dir("prefs");
    WriteFile(dir / "plain-file", "not a folder");
    LogCapture log;
    FilePreferenceStore store(dir / "plain-file/prefs", log.Sink());
    store.SetInt("sound", 0);
    store.Apply(PreferenceBatch().SetString("save", "1-"));
    EXPECT_EQ(store.GetInt("sound", 1), 0);
    EXPECT_EQ(store.GetString("save"), "1-");
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("cannot make the data folder"), std::string::npos);
    EXPECT_NE(log.lines[1].find("could not save"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
}

// The next start would refuse a file over the limit, so the change that would
// make one is refused instead, and the store keeps working.
TEST(FilePreferenceStore, AChangeThatWouldOutgrowTheFileIsRefusedWhole) {
    TempFolder dir("prefs");
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    store.SetString("save", "1-x-");
    store.Apply(PreferenceBatch().SetInt("level", 2).SetString("save", std::string(FilePreferenceStore::maxFileBytes, 'x')));
    EXPECT_EQ(store.GetString("save"), "1-x-");
    EXPECT_FALSE(store.HasKey("level"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("refused"));
    store.SetInt("level", 3);
    FilePreferenceStore again(dir.Path(), nullptr);
    EXPECT_EQ(again.GetString("save"), "1-x-");
    EXPECT_EQ(again.GetInt("level"), 3);
}

// The writer is killed at varied moments of a loop of batches; whatever the
// moment, the file loads cleanly, holds a whole batch and never goes back.
TEST(FilePreferenceStore, KilledWriterNeverLeavesAFileThatFailsToLoad) {
    TempFolder dir("prefs");
    const std::string padding(48 * 1024, 'p');  // long writes, so kills land inside them
    int lastCounter = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const int first = lastCounter + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            FilePreferenceStore store(dir.Path(), [](const std::string&) {});
            for (int i = first;; ++i) {
                store.Apply(PreferenceBatch()
                                .SetInt("counter", i)
                                .SetString("text", "value-" + std::to_string(i) + padding)
                                .SetInt("check", -i));
                if (i == first) {
                    const char c = 'x';
                    if (write(ready[1], &c, 1) != 1) _exit(2);
                }
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        // Spread over 0 to ~12 ms so the kill lands in every step of a write.
        std::this_thread::sleep_for(std::chrono::microseconds((round * 523) % 12000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        FilePreferenceStore store(dir.Path(), log.Sink());
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        const int counter = store.GetInt("counter");
        EXPECT_GE(counter, first);
        EXPECT_EQ(store.GetInt("check"), -counter);
        EXPECT_EQ(store.GetString("text"), "value-" + std::to_string(counter) + padding);
        // A temporary file cut off by the kill is cleared on open.
        EXPECT_EQ(FolderEntries(dir.Path()), std::set<std::string>{"preferences.json"});
        lastCounter = counter;
    }
}
