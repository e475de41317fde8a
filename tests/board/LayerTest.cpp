/*
 * Checks the draw order and picture rotation of a 16 by 9 tile board by applying a layout and
 * reading the sorting orders back cell by cell. The helpers return whole rows and columns,
 * numbered from 1, as vectors, so a line compares with an arithmetic sequence in one expectation.
 * Direct layout calls pin the exact numbers, and a level start is then judged by the layer of cell
 * (1,1) alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/BoardTestScene.h"
#include "board/Tile.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace pawpath;

namespace {

int LayerOf(const CuberCreater& board, int r, int c) { return board.listTileScript(r, c)->myRender->sortingOrder; }

// The layers of one row or column, in ascending cell order.
std::vector<int> RowLayers(const CuberCreater& board, int r) {
    std::vector<int> v;
    for (int c = 1; c <= 9; ++c) v.push_back(LayerOf(board, r, c));
    return v;
}
std::vector<int> ColumnLayers(const CuberCreater& board, int c) {
    std::vector<int> v;
    for (int r = 1; r <= 16; ++r) v.push_back(LayerOf(board, r, c));
    return v;
}
// Range(8, -1, 9) is 8 down to 0, the layers of row 1 in the row-major layout.
std::vector<int> Range(int from, int step, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + i * step);
    return v;
}

}  // namespace

TEST(Layers, RowMajorAndColumnMajorValues) {
    BoardTestScene s(1);
    CuberCreater& board = *s.board;

    // Row-major: the layer is 9 * (r - 1) + (9 - c), so cell (16,1) gets 135 + 8 = 143.
    board.ResetLayer(1);
    EXPECT_EQ(LayerOf(board, 1, 1), 8);
    EXPECT_EQ(LayerOf(board, 1, 9), 0);
    EXPECT_EQ(LayerOf(board, 16, 1), 143);
    EXPECT_EQ(RowLayers(board, 1), Range(8, -1, 9));
    EXPECT_EQ(RowLayers(board, 2), Range(17, -1, 9));  // wholly above row 1

    // Column-major: the layer is 16 * (9 - c) + r, starting at 1 and not 0, so cell (1,1) gets 128
    // + 1 = 129.
    board.ResetLayer(5);
    EXPECT_EQ(LayerOf(board, 1, 1), 129);
    EXPECT_EQ(LayerOf(board, 16, 1), 144);
    EXPECT_EQ(LayerOf(board, 1, 9), 1);
    EXPECT_EQ(LayerOf(board, 16, 9), 16);
    EXPECT_EQ(ColumnLayers(board, 9), Range(1, 1, 16));
    EXPECT_EQ(ColumnLayers(board, 1), Range(129, 1, 16));

    // Each layout gives every tile its own layer, and the picture shares it.
    for (const int type : {1, 4}) {
        board.ResetLayer(type);
        std::vector<int> all;
        for (int r = 1; r <= 16; ++r) {
            for (int c = 1; c <= 9; ++c) {
                all.push_back(LayerOf(board, r, c));
                EXPECT_EQ(board.listTileScript(r, c)->render->sortingOrder, all.back());
            }
        }
        std::sort(all.begin(), all.end());
        // On a sorted list unique returns the end only when no two neighbours are equal, so one
        // repeated layer fails.
        EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "type " << type;
    }
}

TEST(Layers, LevelStartPicksTheLayoutOfItsMovementType) {
    BoardTestScene s(2);
    const std::pair<int, int> typeAndLayerOfCellOneOne[] = {{1, 8}, {2, 8}, {3, 8}, {7, 8},
                                                             {4, 129}, {5, 129}, {6, 129}};
    for (const auto& [type, layer] : typeAndLayerOfCellOneOne) {
        // The type must be set before the level starts; 8 then means row-major and 129
        // column-major.
        s.rules->checkType = type;
        s.board->ResetFromLevel(1, false);
        EXPECT_EQ(LayerOf(*s.board, 1, 1), layer) << "type " << type;
    }
}

TEST(Layers, PortraitTurnsEveryPictureAndLandscapeTurnsItBack) {
    BoardTestScene s(3);
    CuberCreater& board = *s.board;
    board.listTileScript(4, 4)->GetGameObject().SetActive(false);  // a removed tile turns too
    board.RotatePhone(false);
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Tile& t = *board.listTileScript(r, c);
            ASSERT_EQ(t.render->GetTransform().localEulerAngles, platform::Vector3(0, 0, 90)) << Vec2(r, c).Print();
            ASSERT_EQ(t.GetTransform().localEulerAngles, platform::Vector3(0, 0, 0)) << "the card must not turn";
        }
    }
    board.RotatePhone(true);
    for (int r = 1; r <= 16; ++r) {
        // Cell (4,4) is covered again, so a removed tile must turn back too.
        for (int c = 1; c <= 9; ++c) {
            ASSERT_EQ(board.listTileScript(r, c)->render->GetTransform().localEulerAngles, platform::Vector3(0, 0, 0))
                << Vec2(r, c).Print();
        }
    }
}
