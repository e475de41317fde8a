/*
 * Builds the playable scene on a headless harness and lets a test swap the dealt board for one of
 * its own. Text pictures turn into a grid of kinds, and LoadKinds writes that grid into the tiles
 * and the rules object together, since the invariant checked after a pair compares the two. A test
 * starts a level, loads a board and then taps; loading relabels the tiles standing there and
 * revives none.
 */
#include "support/GameTestScene.h"

#include <gtest/gtest.h>

#include <string>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "support/BoardInvariant.h"
#include "platform/GameObject.h"
#include "platform/localads/LocalAdService.h"
#include "rules/TypeAction.h"
#include "scene/assets/GameAssetLoader.h"

namespace pawpath {

namespace {

// The ranges follow on from each other: 'c' gives 2, 'B' 27 and '6' 58. Digits stop at '6' because
// the next kind, 59, belongs to the filler. Other characters give -1, an empty cell.
int KindOf(char ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a';
    if (ch >= 'A' && ch <= 'Z') return 26 + (ch - 'A');
    if (ch >= '0' && ch <= '6') return 52 + (ch - '0');
    if (ch == '#') return 59;
    return -1;
}

}  // namespace

BoardPicture FullBoard() {
    BoardPicture p;
    p.fill("#########");
    return p;
}

BoardPicture WithCells(const BoardPicture& picture, std::initializer_list<std::pair<Vec2, char>> cells) {
    BoardPicture out = picture;
    // Cells count from 1 and the picture from 0, so cell 1,1 changes out[0][0]. Of a cell given
    // twice the last character stays.
    for (const auto& [cell, ch] : cells) out[static_cast<std::size_t>(cell.R - 1)][static_cast<std::size_t>(cell.C - 1)] = ch;
    return out;
}

GameTestScene::GameTestScene(std::uint64_t seed, const GameTuning& tuning) {
    h.screen.SetSize(1280, 720);
    h.scene.random.Seed(seed);
    game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio), tuning);
    // The first frame makes the tiles and shows the level select screen.
    h.StepFrame();
}

CuberCreater& GameTestScene::Board() const { return *game.cubeCreater; }
TypeAction& GameTestScene::Rules() const { return *game.typeAction; }
Tile& GameTestScene::TileAt(const Vec2& cell) const { return *Board().listTileScript[cell]; }

void GameTestScene::StartLevel(int level) { game.StartLevel(level); }

void GameTestScene::LoadBoard(const BoardPicture& picture) {
    // One cell wider than the board on each side: picture cell [0][0] lands at 1,1 and the border
    // stays -1.
    Grid<int> kinds(18, 11, -1);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 9; ++c) kinds(r + 1, c + 1) = KindOf(picture[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    LoadKinds(kinds);
}

void GameTestScene::LeaveOnePair() {
    BoardPicture picture;
    picture.fill(".........");
    picture[0] = "aa.......";
    LoadBoard(picture);
}

void GameTestScene::UnattendedAds() {
    auto* ads = dynamic_cast<platform::LocalAdService*>(h.scene.services.ads);
    ASSERT_NE(ads, nullptr) << "the scene has no local ads";
    ads->autoCloseSeconds = 3.0;
}

void GameTestScene::LoadKinds(const Grid<int>& kinds) {
    CuberCreater& board = Board();
    TypeAction& rules = Rules();
    int live = 0;
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            Tile& t = *board.listTileScript(r, c);
            const int kind = kinds(r, c);
            if (kind < 0) {
                t.SetDie();
                t.GetGameObject().SetActive(false);
                rules.map(r, c) = false;
                continue;
            }
            t.index = kind;
            t.SetSprite(board.listTileIcon[static_cast<std::size_t>(kind)]);
            t.GetGameObject().name = std::to_string(kind);
            rules.map(r, c) = true;
            ++live;
        }
    }
    // One win step for each live pair on top of the present number: with number at 0, a full board
    // of 144 tiles gives 72 and a single pair gives 1.
    rules.winValue = rules.number + live / 2;
}

void GameTestScene::TapCell(const Vec2& cell) { h.Tap(game.CellToScreen(cell)); }

void GameTestScene::TapPair(const Vec2& first, const Vec2& second) {
    TapCell(first);
    TapCell(second);
    EXPECT_TRUE(BoardAgrees(Board(), Rules())) << "after the pair " << first.Print() << " " << second.Print();
}

// A board at rest returns 0 without a step. A result equal to maxFrames can mean that tiles still
// slide.
int GameTestScene::StepUntilStill(int maxFrames) {
    int frames = 0;
    while (!Rules().IsAllTileStop() && frames < maxFrames) {
        h.StepFrame();
        ++frames;
    }
    return frames;
}

std::vector<std::string> GameTestScene::Sounds() const {
    std::vector<std::string> names;
    for (const auto& played : h.audio.GetPlayed()) names.push_back(played.clipName);
    return names;
}

platform::Vector3 GameTestScene::WorldOf(const Vec2& cell) const {
    return platform::Vector3(Rules().ScreenPos(cell), 0.0f);
}

}  // namespace pawpath
