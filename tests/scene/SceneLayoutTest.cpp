// What the playable scene draws on a 1280 x 720 landscape screen: the whole
// board with room above it, each picture right on its own card, markers and
// the path line over every tile.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "support/GameTestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/FaceCrt.h"
#include "rules/TypeAction.h"

using namespace pawpath;
using platform::DrawKind;
using platform::DrawList;

namespace {

bool IsCard(const GameTestScene& s, const platform::SpriteItem& item) {
    return item.source == s.TileAt({1, 1}).myRender->sprite.rect;
}

}  // namespace

TEST(SceneLayout, BoardFitsTheScreenWithAStripAboveForTheHud) {
    GameTestScene s;
    s.StartLevel(1);
    DrawList list;
    list.Build(s.h.scene);
    ASSERT_TRUE(list.hasCamera);
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    int cards = 0;
    for (const platform::SpriteItem& item : list.Sprites()) {
        if (!IsCard(s, item)) continue;
        ++cards;
        for (const platform::Vector2& p : item.quad.corners) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    }
    EXPECT_EQ(cards, 144);
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, 1280.0f);
    EXPECT_LE(bottom, 720.0f - 24.0f) << "the last row touches the screen's edge";
    EXPECT_GE(top, 80.0f) << "no room for the HUD above the board";
    // The 16 rows run across the screen and use most of it.
    EXPECT_GT(right - left, 900.0f);
    // The path line's border, where ring paths are drawn, is on screen too.
    const platform::Vector4 view = s.Rules().rectView;
    for (const platform::Vector2 corner : {platform::Vector2(view.x, view.w), platform::Vector2(view.y, view.z)}) {
        const platform::Vector2 at = s.game.camera->WorldToScreen(platform::Vector3(corner, 0.0f), {1280, 720});
        EXPECT_TRUE(at.x >= 0 && at.x <= 1280 && at.y >= 0 && at.y <= 720) << at.x << ", " << at.y;
    }
}

TEST(SceneLayout, EachPictureLiesOnItsOwnCardAndMarkersAndLineOverAll) {
    for (const int level : {1, 4}) {  // row-major and column-major layers
        SCOPED_TRACE("level " + std::to_string(level));
        GameTestScene s;
        s.StartLevel(level);
        // A removal, so that the path line is drawn too.
        s.LoadBoard(WithCells(FullBoard(), {{{1, 3}, 'a'}, {{1, 7}, 'a'}}));
        s.TapPair({1, 3}, {1, 7});
        DrawList list;
        list.Build(s.h.scene);

        // The world's drawing only: the interface is drawn over all of it.
        std::vector<platform::DrawCommand> commands;
        for (const platform::DrawCommand& command : list.Commands()) {
            if (command.kind != DrawKind::Image && command.kind != DrawKind::Text) commands.push_back(command);
        }
        int lastLayer = -1;
        std::size_t lastTile = 0;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind != DrawKind::Sprite) continue;
            const platform::SpriteItem& card = list.Sprites()[commands[i].index];
            if (!IsCard(s, card)) continue;
            EXPECT_GE(card.sortingOrder, lastLayer);
            lastLayer = card.sortingOrder;
            ASSERT_LT(i + 1, commands.size());
            ASSERT_EQ(commands[i + 1].kind, DrawKind::Sprite);
            const platform::SpriteItem& picture = list.Sprites()[commands[i + 1].index];
            ASSERT_FALSE(IsCard(s, picture)) << "a card right after a card";
            EXPECT_EQ(picture.sortingOrder, card.sortingOrder);
            // The same tile: cards stand 60 pixels apart, and a picture sits
            // on its card's face, a few pixels above the card's middle.
            EXPECT_LT(platform::Vector2::Distance(picture.quad.center, card.quad.center), 6.0f);
            lastTile = i + 1;
        }
        // After the last tile only the four markers (hidden ones included,
        // far below the view), then the line.
        ASSERT_EQ(commands.size(), lastTile + 6);
        for (std::size_t i = lastTile + 1; i < lastTile + 5; ++i) {
            ASSERT_EQ(commands[i].kind, DrawKind::Sprite);
            EXPECT_GE(list.Sprites()[commands[i].index].sortingOrder, 300);
        }
        EXPECT_EQ(commands.back().kind, DrawKind::Line);
        EXPECT_GT(list.Lines()[commands.back().index].startWidth, 8.0f) << "the line must read over the tiles";
    }
}
