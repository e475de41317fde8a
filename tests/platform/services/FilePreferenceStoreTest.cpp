#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/FilePreferenceStore.h"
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

TEST(FilePreferenceStore, DamagedFileGivesDefaultsALogLineAndAKeptAsideCopy) {
    const std::vector<std::string> damaged = {
        "{\"level\": 3, \"sa",          // cut off mid-write by something other than this store
        "",                             // empty
        "\x01\x02garbage\xff",          // not text at all
        "[1, 2, 3]",                    // JSON, but not a table of keys
        "{\"level\": 1.5}",             // a number this store never writes
        "{\"level\": 99999999999}",     // beyond 32 bits
        "{\"level\": [1]}",
    };
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents);
        TempFolder dir("prefs");
        const std::string file = dir / "preferences.json";
        WriteFile(file, contents);
        LogCapture log;
        FilePreferenceStore store(dir.Path(), log.Sink());
        EXPECT_FALSE(store.HasKey("level"));
        EXPECT_EQ(store.GetInt("level", 1), 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Has("damaged"));
        EXPECT_TRUE(log.Has("preferences.json.damaged-1"));
        EXPECT_EQ(ReadFile(file + ".damaged-1"), contents);
        // The store goes on working from a clean file.
        store.SetInt("level", 4);
        EXPECT_EQ(FilePreferenceStore(dir.Path(), nullptr).GetInt("level"), 4);
    }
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

// A write cut off by the file-size limit is the same failure as a full disk,
// and unlike a read-only folder it also fails for root.
TEST(FilePreferenceStore, FailedWriteKeepsTheOldFileAndTheValueInMemory) {
    TempFolder dir("prefs");
    const std::string file = dir / "preferences.json";
    LogCapture log;
    FilePreferenceStore store(dir.Path(), log.Sink());
    store.SetInt("level", 3);
    const std::string before = ReadFile(file);
    ASSERT_FALSE(before.empty());

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 4096;
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    store.SetString("save", std::string(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(FolderEntries(dir.Path()), std::set<std::string>{"preferences.json"});  // no half-written file
    EXPECT_EQ(store.GetString("save").size(), 64u * 1024u);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("could not save"));
    EXPECT_TRUE(log.Has("kept in memory"));

    // Once the disk has room, the next change carries the stranded one with it.
    store.SetInt("level", 4);
    EXPECT_FALSE(store.HasUnsavedChanges());
    FilePreferenceStore again(dir.Path(), nullptr);
    EXPECT_EQ(again.GetInt("level"), 4);
    EXPECT_EQ(again.GetString("save").size(), 64u * 1024u);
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
    // One line when the file cannot be read, one for each change not saved.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("cannot read"), std::string::npos);
    EXPECT_NE(log.lines[2].find("could not save"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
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
