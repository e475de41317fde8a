// The saved game: the board text, the save on quit as one write, the
// continue at exactly one start, and saves that are not to be trusted.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainState.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/timer/bar.h"
#include "persistence/SavedBoard.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/headless/TempFolder.h"
#include "platform/system/FilePreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/TypeAction.h"
#include "support/DeadlockedBoard.h"
#include "support/FlowGame.h"
#include "support/RecordingAds.h"

namespace pawpath {
namespace {

using State = MainState::State;

// Each cell is its kind and a closing dash, row by row, so the first token is (1, 1) and the last
// (16, 9). With 144 cells, a board of one kind has an even count and passes the pairing rule by
// itself.
std::string FullBoardText(int kind) {
    std::string text;
    for (int i = 0; i < SavedBoard::kCells; ++i) text += std::to_string(kind) + "-";
    return text;
}

TEST(SavedBoard, ReadsTheTextTheGameWritesAndRejectsEverythingElse) {
    std::string good = FullBoardText(7);
    good.replace(0, 4, "x-x-");  // two sevens gone: still an even count
    const SavedBoard board = SavedBoard::Parse(good, 60);
    ASSERT_TRUE(board.Ok()) << board.reason;
    EXPECT_EQ(board.liveTiles, 142);
    EXPECT_EQ(board.KindAt(1, 1), SavedBoard::kEmpty);
    EXPECT_EQ(board.KindAt(16, 9), 7);

    // One 4 among 143 threes leaves both kinds with an odd count, though every token is well
    // formed and the length is right.
    std::string unpaired = FullBoardText(3);
    unpaired.replace(0, 2, "4-");
    std::string allEmpty;
    for (int i = 0; i < SavedBoard::kCells; ++i) allEmpty += "x-";
    // Where possible an entry breaks one rule and keeps the others: the short text still holds 50
    // whole tokens and the long one 146, both even, so pairing alone would not reject them. The
    // limit of 60 allows kinds 0 to 59, which makes 60 the first kind out of range.
    const std::pair<std::string, const char*> bad[] = {
        {"", "empty"},
        {FullBoardText(3).substr(0, 100), "short"},
        {FullBoardText(3) + "3-3-", "long"},
        {FullBoardText(3).substr(0, FullBoardText(3).size() - 1), "no final dash"},
        {"a-" + FullBoardText(3).substr(2), "non-digit"},
        {"+3-" + FullBoardText(3).substr(2), "sign"},
        {"3--" + FullBoardText(3).substr(2), "empty token"},
        {FullBoardText(60), "kind 60"},
        {FullBoardText(3).replace(0, 1, "99999999999"), "overflow"},
        {unpaired, "unpaired kind"},
        {allEmpty, "no tile"},
        {std::string(1 << 20, '1'), "1 MB"},
    };
    for (const auto& [text, what] : bad) EXPECT_FALSE(SavedBoard::Parse(text, 60).Ok()) << what;
    // Fewer pictures than kinds: kind 30 has none to show.
    EXPECT_FALSE(SavedBoard::Parse(FullBoardText(30), 24).Ok());
}

TEST(Settings, DefaultsWrittenOnFirstReadMendedWhenOutOfRangeAndNothingWithoutAStore) {
    platform::MemoryPreferenceStore store;
    Settings::Bind(&store);
    // The read itself stores the default. The fallback of -1 in the next check would show if the
    // key were still absent.
    EXPECT_EQ(Settings::GetLevel(), 1);
    EXPECT_EQ(store.GetInt("level", -1), 1);
    EXPECT_EQ(Settings::GetSound(), 1);
    EXPECT_TRUE(store.HasKey("sound"));
    // Not every getter does this: the help and move type reads return 0 and leave the store
    // without the key.
    EXPECT_EQ(Settings::GetHelp(), 0);
    EXPECT_FALSE(store.HasKey("help"));
    EXPECT_EQ(Settings::GetSave(), "");
    EXPECT_EQ(Settings::GetTypeMove(), 0);
    EXPECT_FALSE(store.HasKey("typemove"));
    store.SetString("maxlevel", "seven");  // the wrong kind reads as the key's default
    EXPECT_EQ(Settings::GetMaxLevel(), 1);

    struct Case {
        const char* key;
        int stored;
        int (*get)();
        int expected;
    };
    // The bounds differ by key: level is raised to 1 but 400 stands, maxlevel is held to 1 to 150,
    // a negative timesave becomes 0, and help is held to 0 to 2.
    const Case cases[] = {{"level", -47, Settings::GetLevel, 1},      {"level", 400, Settings::GetLevel, 400},
                          {"maxlevel", 0, Settings::GetMaxLevel, 1},  {"maxlevel", 999, Settings::GetMaxLevel, 150},
                          {"timesave", -5, Settings::GetTimeSave, 0}, {"help", 9, Settings::GetHelp, 2},
                          {"help", -1, Settings::GetHelp, 0}};
    for (const Case& c : cases) {
        store.SetInt(c.key, c.stored);
        EXPECT_EQ(c.get(), c.expected) << c.key << " " << c.stored;
        // The mended value is stored back, so the next read is quiet.
        EXPECT_EQ(store.GetInt(c.key), c.expected) << c.key << " " << c.stored;
    }

    // With no store bound, a setter has no effect and a getter still gives its default, so the 9
    // set here is not seen by the read after it.
    Settings::Bind(nullptr);
    EXPECT_EQ(Settings::GetMaxLevel(), 1);
    Settings::SetLevel(9);
    EXPECT_EQ(Settings::GetLevel(), 1);
}

// Levels played past the last one (the win panel's continue goes on
// counting) keep no best time: one key a win would grow the file for ever.
TEST(Settings, BestTimesAreKeptForTheGamesLevelsOnly) {
    platform::MemoryPreferenceStore store;
    Settings::Bind(&store);
    Settings::SetBestTime(Settings::kLastLevel, 30);
    for (const int level : {0, Settings::kLastLevel + 1, 5000}) Settings::SetBestTime(level, 20);
    EXPECT_TRUE(store.HasKey(Settings::BestTimeKey(Settings::kLastLevel)));
    for (const int level : {0, Settings::kLastLevel + 1, 5000}) EXPECT_FALSE(store.HasKey(Settings::BestTimeKey(level)));
    // The key goes straight into the store, past the check in SetBestTime, so this shows that
    // GetBestTime tests the level as well.
    store.SetInt(Settings::BestTimeKey(Settings::kLastLevel + 1), 7);  // an older build's key
    EXPECT_EQ(Settings::GetBestTime(Settings::kLastLevel + 1), 0);
    EXPECT_EQ(Settings::GetBestTime(Settings::kLastLevel), 30);
    // Settings outlives the test and the store does not, so the binding must go before the store
    // is destroyed.
    Settings::Bind(nullptr);
}

// A file just under the store's size limit: the statistics that come with a
// save must not make the store refuse the save itself.
TEST(Settings, FiguresThatWouldOutgrowTheFileNeverCostTheSavedGame) {
    const std::string board = FullBoardText(17);
    const auto figures = [] {
        platform::PreferenceBatch batch;
        for (const char* key : {"stats.hints", "stats.undos", "stats.pairs", "stats.seconds"}) batch.SetInt(key, 12345);
        return batch;
    };
    const auto fileSize = [](const platform::TempFolder& dir) { return std::filesystem::file_size(dir / "preferences.json"); };
    // The sizes of the file with the save alone and with the figures too.
    constexpr std::size_t kFiller = 1000;
    // The two runs differ only in the figures, so the difference between the file sizes is exactly
    // what the figures cost, whatever the file's layout.
    platform::TempFolder alone("prefs-alone");
    platform::TempFolder both("prefs-both");
    for (const platform::TempFolder* dir : {&alone, &both}) {
        platform::FilePreferenceStore store(dir->Path(), [](const std::string&) {});
        store.SetString("filler", std::string(kFiller, 'x'));
        Settings::Bind(&store);
        Settings::SaveGame(board, 12, 1, dir == &both ? figures() : platform::PreferenceBatch());
    }
    const std::size_t withSave = fileSize(alone);
    const std::size_t extra = fileSize(both) - withSave;
    // More than 2 bytes are needed so that half of them is at least one whole byte. If the figures
    // took 80 bytes, the save alone would end 40 under the limit and the save with figures 40 over
    // it.
    ASSERT_GT(extra, 2u);

    platform::TempFolder dir("prefs");
    std::vector<std::string> log;
    platform::FilePreferenceStore store(dir.Path(), [&log](const std::string& line) { log.push_back(line); });
    // The save alone ends half the figures' size under the limit.
    store.SetString("filler", std::string(kFiller + platform::FilePreferenceStore::maxFileBytes - withSave - extra / 2, 'x'));
    Settings::Bind(&store);
    Settings::SaveGame(board, 12, 1, figures());
    Settings::Bind(nullptr);
    // A second store on the same folder reads the file again, so the checks below see what reached
    // the disk and not what the first store holds in memory.
    platform::FilePreferenceStore next(dir.Path(), nullptr);
    EXPECT_EQ(next.GetInt("loadsave"), 1);
    EXPECT_EQ(next.GetString("save"), board);
    EXPECT_EQ(next.GetInt("timesave"), 12);
    EXPECT_EQ(next.GetInt("help"), 1);
    EXPECT_FALSE(next.HasKey("stats.hints"));
    // The figures that did not fit must not stay behind as a pending change either.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// Three games built one after another on the same store stand for three runs of the program: one
// saves and quits, one continues, and one finds the continue already used.
TEST(SavedGame, QuitSavesInOneWriteAndTheNextStartContinuesOnceOnly) {
    platform::MemoryPreferenceStore store;
    std::string savedBoard;
    int savedWinValue = 0;
    {
        FlowGame g(store);
        g.game.StartLevel(50);
        // Forty tiles gone, kept as a removal leaves them, and one hint used.
        CuberCreater& board = *g.game.cubeCreater;
        TypeAction& rules = *g.game.typeAction;
        int removed = 0;
        // Forty cells are rows 1 to 4 in full, 36 tiles, and four more in row 5. The inner loop
        // tests the count too, so that it can stop in the middle of a row.
        for (int r = 1; r <= 16 && removed < 40; ++r) {
            for (int c = 1; c <= 9 && removed < 40; ++c) {
                Tile& t = *board.listTileScript(r, c);
                // A removal shows in three places: the tile's own flag, its object's active state
                // and the rules' map. All three must agree here, and they are compared again after
                // the continue.
                t.SetDie();
                t.GetGameObject().SetActive(false);
                rules.map(r, c) = false;
                ++removed;
            }
        }
        // Keep every kind paired: relabel the live tiles two by two.
        int k = 0, n = 0;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                Tile& t = *board.listTileScript(r, c);
                if (t.isDie()) continue;
                // The kind moves on after every second live tile. The 104 left make 52 pairs, so
                // kinds 0 to 21 get two pairs and 22 to 29 one; an odd count would have the save
                // rejected at the next start.
                t.index = k;
                if (++n % 2 == 0) k = (k + 1) % 30;
            }
        }
        // The win value counts pairs, so it has to follow the tiles taken by hand: 104 / 2 = 52.
        rules.winValue = 52;
        g.game.inGameScript->Find();
        g.h->StepSeconds(13.0);
        savedBoard = board.GetMapSave();
        savedWinValue = rules.winValue - rules.number;
        // Counted only now, so that writes made while starting and playing the level do not hide a
        // second write at the exit.
        const int writesBefore = store.GetWriteCount();
        g.game.inGameScript->ExitClick();
        g.game.inGameScript->AskExitOK();
        EXPECT_EQ(store.GetWriteCount(), writesBefore + 1) << "the save must be one write";
        EXPECT_EQ(MainState::state, State::Waiting);
        EXPECT_TRUE(g.Logged("saved"));
        // Of the 13 seconds stepped, 10 count as played. The bar after the continue is worked out
        // from this number: 1 - 10 / 400 = 0.975.
        EXPECT_EQ(store.GetInt("timesave"), 10);
        // The quit request comes after the save, more than 0.1 s and at most 0.3 s later.
        g.h->StepSeconds(0.1);
        EXPECT_EQ(g.h->application.GetQuitRequests(), 0);
        g.h->StepSeconds(0.2);
        EXPECT_EQ(g.h->application.GetQuitRequests(), 1);
    }
    {
        FlowGame g(store);
        EXPECT_EQ(MainState::state, State::Ingame);
        EXPECT_FALSE(g.game.selectLevelScript->IsShown());
        // The flag is used up as the game starts, not when the level ends, so this save cannot be
        // continued again.
        EXPECT_EQ(store.GetInt("loadsave"), 0);
        EXPECT_EQ(g.game.cubeCreater->GetMapSave(), savedBoard);
        EXPECT_EQ(g.game.typeAction->winValue, savedWinValue);
        EXPECT_EQ(g.game.typeAction->winValue, 52);
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                const Tile& t = *g.game.cubeCreater->listTileScript(r, c);
                EXPECT_EQ(g.game.typeAction->map(r, c), !t.isDie());
                EXPECT_EQ(t.GetGameObject().IsActiveSelf(), !t.isDie());
            }
        }
        EXPECT_FLOAT_EQ(g.game.barScript->barImage->fillAmount, 1.0f - 10.0f / 400.0f);
        EXPECT_EQ(g.game.inGameScript->GetFindInt(), 1);
        EXPECT_EQ(g.game.inGameScript->levelText->text, "Level 50/150");
    }
    {
        // The second game was dropped without its exit question, which saves nothing, so this
        // start finds the flag at 0.
        FlowGame g(store);
        EXPECT_TRUE(g.game.selectLevelScript->IsShown());
        EXPECT_EQ(MainState::state, State::Home);
    }
}

TEST(SavedGame, ABadSaveStartsTheStoredLevelFreshWithALogLine) {
    std::string oddKind = FullBoardText(5);
    oddKind.replace(0, 2, "6-");
    std::string allEmpty;
    for (int i = 0; i < SavedBoard::kCells; ++i) allEmpty += "x-";
    const std::pair<std::string, const char*> cases[] = {
        {FullBoardText(5).substr(0, 50), "short"}, {"q-" + FullBoardText(5).substr(2), "non-digit"},
        {FullBoardText(60), "kind 60"},            {oddKind, "unpaired kind"},
        {allEmpty, "all empty"},                   {"", "missing"},
        {std::string(1 << 20, '7'), "1 MB"},
    };
    for (const auto& [save, what] : cases) {
        platform::MemoryPreferenceStore store;
        store.SetInt("loadsave", 1);
        store.SetInt("level", 7);
        // The empty entry leaves the key out altogether: the flag is set but there is no board to
        // go with it.
        if (!save.empty()) store.SetString("save", save);
        // The saved time and help must be dropped along with the bad board. A fresh level shows a
        // full bar and two hints, where these values would give a shorter bar.
        store.SetInt("timesave", 100);
        store.SetInt("help", 0);
        FlowGame g(store);
        EXPECT_EQ(MainState::state, State::Ingame) << what;
        EXPECT_TRUE(g.Logged("saved game not continued")) << what;
        EXPECT_EQ(g.game.inGameScript->levelText->text, "Level 7/150") << what;
        // A full board of 144 tiles is 72 pairs.
        EXPECT_EQ(g.game.typeAction->winValue, 72) << what;
        EXPECT_FLOAT_EQ(g.game.barScript->barImage->fillAmount, 1.0f) << what;
        EXPECT_EQ(g.game.inGameScript->GetFindInt(), 2) << what;
        // The flag is cleared even when the save is refused, so a bad save is tried at one start
        // only.
        EXPECT_EQ(store.GetInt("loadsave"), 0) << what;
    }
}

// A save taken in the quarter second before the test for a move can hold a
// board with none: the restore runs that test once.
TEST(SavedGame, ARestoredBoardWithNoMoveIsReshuffled) {
    const Grid<int> kinds = MakeDeadlockedKinds(5);
    // Guards the test's own setup: if the board had a move to begin with, the last check would
    // pass without any reshuffle.
    ASSERT_TRUE(JoinablePairsOnFullBoard(kinds).empty());
    std::string save;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) save += std::to_string(kinds(r, c)) + "-";
    }
    platform::MemoryPreferenceStore store;
    store.SetInt("loadsave", 1);
    store.SetInt("level", 80);
    store.SetString("save", save);
    FlowGame g(store);
    ASSERT_EQ(MainState::state, State::Ingame);
    // A board without a move is still a valid save; it is mended, not thrown away for a fresh
    // level.
    EXPECT_FALSE(g.Logged("saved game not continued"));
    // The grid is the 16 by 9 board with a border of one cell on each side, and the border keeps
    // -1 as no kind.
    Grid<int> restored(18, 11, -1);
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) restored(r, c) = g.game.cubeCreater->listTileScript(r, c)->index;
    }
    EXPECT_FALSE(JoinablePairsOnFullBoard(restored).empty());
}

TEST(SavedGame, ASavedTimeAtTheLimitLosesAtOnceAndStaysLost) {
    platform::MemoryPreferenceStore store;
    store.SetInt("loadsave", 1);
    store.SetInt("level", 100);
    store.SetString("save", FullBoardText(9));
    store.SetInt("timesave", 200);
    // Made before the game because the loss, and the banner with it, comes while the game is being
    // built.
    RecordingAds ads;
    FlowGame g(store);
    EXPECT_EQ(MainState::state, State::GameOver);
    EXPECT_FALSE(MainState::allowButton);
    EXPECT_TRUE(g.game.lostScript->IsShown());
    EXPECT_TRUE(ads.bannerShown) << "the banner belongs over the lose panel";
    // Frames that run after the restore must not put the lost level back into play or free its
    // buttons.
    g.h->StepSeconds(1.0);
    EXPECT_EQ(MainState::state, State::GameOver);
    EXPECT_FALSE(MainState::allowButton);
}

TEST(SavedGame, ClosingTheWindowDuringPlaySavesAndElsewhereWritesNothing) {
    platform::MemoryPreferenceStore store;
    {
        FlowGame g(store);
        const int writes = store.GetWriteCount();
        g.game.inGameScript->SaveForClose();  // on the level select screen
        EXPECT_EQ(store.GetWriteCount(), writes);
        g.PressLevel(1);
        g.game.inGameScript->Pause();  // paused play is still play
        g.game.inGameScript->SaveForClose();
        EXPECT_EQ(store.GetInt("loadsave"), 1);
    }
    FlowGame g(store);
    EXPECT_EQ(MainState::state, State::Ingame);
    EXPECT_FALSE(g.Logged("saved game not continued"));
}

// A save killed at any moment: the file always loads, and the flag is never
// there without the board written with it.
TEST(SavedGame, AKilledSaveNeverLeavesTheFlagWithoutItsBoard) {
    platform::TempFolder folder;
    // The fixed seed repeats the same series of delays, though where each kill lands still depends
    // on the machine.
    std::mt19937 random(11);
    const std::string boards[2] = {FullBoardText(4), FullBoardText(8)};
    // The folder is shared by all the rounds, so each child starts from whatever file the last
    // kill left behind.
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block. Only the kill ends it, so it cannot run on into the
        // parent's checks.
        if (child == 0) {
            platform::FilePreferenceStore store(folder.Path(), [](const std::string&) {});
            Settings::Bind(&store);
            for (int i = 0;; ++i) {
                // The flag off and then the game saved, over and over, as
                // starts and quits would leave it.
                Settings::SetLoadSave(0);
                // One number sets all three values, so a mix of two saves shows. Time 7 belongs
                // with the second board and help 1; with the first board or another help it would
                // come from two different saves.
                Settings::SaveGame(boards[i % 2], i, i % 3);
            }
        }
        // Between 200 and 3199 microseconds, so that kills fall at different points: before the
        // first save, between two writes or inside one.
        usleep(static_cast<useconds_t>(200 + random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is opened, or the parent could read while it is
        // still writing.
        waitpid(child, &status, 0);

        std::vector<std::string> problems;
        platform::FilePreferenceStore store(folder.Path(), [&](const std::string& line) { problems.push_back(line); });
        EXPECT_TRUE(problems.empty()) << "round " << round << ": " << (problems.empty() ? "" : problems.front());
        // A flag of 0, or none, is a fair result: the kill came before the first save or just
        // after the flag was turned off.
        if (store.GetInt("loadsave") == 1) {
            const std::string save = store.GetString("save");
            const int timeSave = store.GetInt("timesave");
            EXPECT_EQ(save, boards[timeSave % 2]) << "round " << round;
            EXPECT_EQ(store.GetInt("help"), timeSave % 3) << "round " << round;
        }
    }
    Settings::Bind(nullptr);
}

}  // namespace
}  // namespace pawpath
