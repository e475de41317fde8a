// Every screen and panel of the real scene, at window shapes from a small
// phone to a 4K screen, both ways up, with and without a notch's inset, in
// English and Vietnamese: no two controls overlap, each control is a
// finger's width and lies in the safe area clear of the banner, each text's
// glyphs fit its box in the face it is drawn in, every column of the level
// table shows whole, and no tile stands under the HUD or the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CuberCreater.h"
#include "flow/MainCanvas.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/screens/WinScript.h"
#include "flow/widgets/ItemUnit.h"
#include "persistence/Settings.h"
#include "rules/TypeAction.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/localads/LocalAdService.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "SdlTestSupport.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/interface/LayoutReport.h"

namespace pawpath {
namespace {

using platform::PixelRect;

struct Shape {
    int width, height;
    float dpi;
    PixelRect safe;  // empty: the whole screen
    bool portrait;   // turned with the HUD's button after the start
};

// Landscape sizes; a portrait case starts at the size and turns.
const Shape kShapes[] = {
    {480, 320, 160, {}, false},           {480, 320, 160, {}, true},
    {1024, 768, 132, {}, false},          {1024, 768, 132, {}, true},
    {1280, 800, 96, {}, false},           {1280, 800, 213, {}, true},
    {1366, 768, 96, {}, false},           {1280, 720, 320, {}, true},
    {1920, 1080, 96, {}, false},          {1920, 1080, 401, {}, true},
    {2436, 1125, 458, {}, false},         {2436, 1125, 458, {132, 0, 2172, 1062}, false},
    {2436, 1125, 458, {132, 0, 2172, 1062}, true}, {2340, 1080, 400, {90, 0, 2160, 1080}, false},
    {2340, 1080, 400, {}, true},          {2520, 1080, 400, {}, false},
    {2520, 1080, 400, {110, 0, 2300, 1040}, true}, {2960, 1440, 570, {}, false},
    {3840, 2160, 160, {}, false},         {3840, 2160, 160, {}, true},
    {2048, 1536, 264, {0, 40, 2048, 1476}, false}, {1600, 1200, 96, {}, true},
};

std::string Describe(const Shape& shape, const std::string& language) {
    std::string d = language + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                    (shape.portrait ? " turned" : "");
    if (shape.safe.width > 0.0f) d += " inset";
    return d;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // A pixel's rounding is not an overlap.
    return a.x + 1.0f < b.x + b.width && b.x + 1.0f < a.x + a.width && a.y + 1.0f < b.y + b.height &&
           b.y + 1.0f < a.y + a.height;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f &&
           inner.x + inner.width <= outer.x + outer.width + 1.0f && inner.y + inner.height <= outer.y + outer.height + 1.0f;
}

std::string Box(const PixelRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

class ScreenLayoutCheck {
public:
    ScreenLayoutCheck(const Shape& shape, const std::string& language, platform::TextMeasure& font)
        : font(font), where(Describe(shape, language)) {
        h.screen.SetSize(shape.width, shape.height);
        h.screen.SetDpi(shape.dpi);
        if (shape.safe.width > 0.0f) h.screen.SetSafeArea(shape.safe);
        h.scene.services.textMeasure = &font;
        std::vector<std::string> problems;
        GameTuning tuning;
        tuning.language = language;
        game = GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems),
                                tuning);
        h.StepFrame();
        // Every level open and the longest level line there is.
        Settings::SetMaxLevel(150);
        Settings::SetBestTime(150, 599);
        if (shape.portrait) {
            game.StartLevel(150);
            game.inGameScript->RotationGame();
            h.StepSeconds(1.5);
        }
        game.mainCanvas->Reset(false, false);
        h.StepSeconds(1.0);
    }

    // Each screen and panel in turn, as the player meets them.
    void RunAll() {
        InGameScript& hud = *game.inGameScript;
        const std::vector<std::pair<std::string, std::function<void()>>> steps{
            {"select", [] {}},
            {"stats", [&] { game.statisticsPanel->Open(); }},
            {"stats-reset", [&] { game.statisticsPanel->AskReset(); }},
            {"play", [&] { game.statisticsPanel->CancelReset(); game.statisticsPanel->Close(); game.StartLevel(150); }},
            {"newgame", [&] { hud.New(); }},
            {"quit", [&] { hud.Cancel(); hud.ExitClick(); }},
            {"pause", [&] { hud.AskExitCancel(); hud.Pause(); }},
            {"win", [&] { game.pauseScript->UnPause(); h.StepSeconds(5.0); game.winScript->GameWin(); }},
            {"lose", [&] { game.StartLevel(150); game.lostScript->GameOver(); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            h.StepSeconds(1.0);
            Check(name);
        }
    }

    int controls = 0, texts = 0, overlaps = 0, overflows = 0;

private:
    PixelRect Safe() const {
        const PixelRect s = h.screen.GetSafeArea();
        if (s.width > 0.0f) return s;
        return {0, 0, static_cast<float>(h.screen.GetWidth()), static_cast<float>(h.screen.GetHeight())};
    }

    // The band the banner stands in, or the banner itself when it shows.
    PixelRect Banner() const {
        const PixelRect safe = Safe();
        const platform::Vector2 size{static_cast<float>(h.screen.GetWidth()), static_cast<float>(h.screen.GetHeight())};
        const float band = AdsAssembly::BannerPixels(const_cast<platform::Scene&>(h.scene), size, safe);
        PixelRect banner{safe.x, safe.y + safe.height - band, safe.width, band};
        if (const auto* ads = dynamic_cast<const platform::LocalAdService*>(h.scene.services.ads)) {
            if (ads->IsBannerOnScreen()) {
                const PixelRect shown = ads->GetBannerScreenRect();
                EXPECT_TRUE(Inside(shown, banner)) << where << ": the banner outside its band, " << Box(shown);
            }
        }
        return banner;
    }

    void Check(const std::string& step) {
        const std::vector<LayoutReport::Item> items = LayoutReport::Collect(game, &font);
        const PixelRect safe = Safe(), banner = Banner();
        const float finger = 44.0f * h.screen.GetDpi() / 160.0f;
        std::vector<const LayoutReport::Item*> shown;
        for (const LayoutReport::Item& item : items) {
            if (item.screen == std::string("ad")) continue;  // the ad network's own overlay
            const std::string what = where + " " + step + ": " + item.screen + " " + item.name + " at " + Box(item.box);
            EXPECT_TRUE(Inside(item.box, safe)) << what << " leaves the safe area";
            if (item.text) {
                ++texts;
                // Against its whole box: a scrolling view may show only part of it.
                const bool fits = item.ink.x <= item.whole.width + 1.0f && item.ink.y <= item.whole.height + 1.0f;
                overflows += fits ? 0 : 1;
                EXPECT_TRUE(fits) << what << ": \"" << item.text->text << "\" needs " << item.ink.x << "x" << item.ink.y;
                EXPECT_GT(item.ink.x, 0.0f) << what << " was not measured";
                continue;
            }
            ++controls;
            EXPECT_FALSE(Overlap(item.box, banner)) << what << " under the banner " << Box(banner);
            const bool scrolled = item.name.rfind("Level", 0) == 0 && item.name != "Level";
            if (!scrolled) {
                EXPECT_GE(std::min(item.box.width, item.box.height), finger - 1.0f) << what << " is under 44 points";
            }
            for (const LayoutReport::Item* other : shown) {
                if (other->screen != item.screen || !Overlap(other->box, item.box)) continue;
                ++overlaps;
                ADD_FAILURE() << what << " overlaps " << other->name << " at " << Box(other->box);
            }
            shown.push_back(&item);
        }
        if (step == "select") CheckTable();
        if (step == "stats") CheckStatisticsList();
        if (step == "play") CheckPlay(shown, banner);
    }

    // Every column of the table whole inside its view.
    void CheckTable() {
        const SelectLevelScript& table = *game.selectLevelScript;
        const PixelRect view = table.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        for (const ItemUnit* unit : table.listUnit) {
            const PixelRect r = unit->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
            EXPECT_TRUE(r.x >= view.x - 1.0f && r.x + r.width <= view.x + view.width + 1.0f)
                << where << ": level " << unit->index << " at " << Box(r) << " is cut by the view " << Box(view);
        }
    }

    // At rest every line of the statistics list is whole in its view or
    // wholly below it: a line cut at the view's foot looks broken.
    void CheckStatisticsList() {
        const StatisticsPanel& stats = *game.statisticsPanel;
        const PixelRect view = stats.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        std::vector<const StatisticsPanel::Line*> lines{&stats.bestHeading};
        for (const StatisticsPanel::Line& line : stats.figures) lines.push_back(&line);
        for (const StatisticsPanel::Line& line : stats.bestLines) lines.push_back(&line);
        for (const StatisticsPanel::Line* line : lines) {
            if (!line->object || !line->object->IsActiveInHierarchy()) continue;
            const PixelRect r = line->object->GetComponent<platform::RectTransform>()->GetScreenRect();
            const bool whole = r.y >= view.y - 1.0f && r.y + r.height <= view.y + view.height + 1.0f;
            const bool hidden = r.y >= view.y + view.height - 1.0f || r.y + r.height <= view.y + 1.0f;
            EXPECT_TRUE(whole || hidden) << where << ": the statistics line " << Box(r) << " is cut by its view "
                                         << Box(view);
        }
    }

    // The board below the HUD's controls, its plate and timer, and above the banner.
    void CheckPlay(const std::vector<const LayoutReport::Item*>& shown, const PixelRect& banner) {
        // The cells' middles on screen, grown by half a cell: the cards.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        const TypeAction& rules = *game.typeAction;
        for (int r = 1; r <= rules.row - 2; ++r) {
            for (int c = 1; c <= rules.col - 2; ++c) {
                const platform::Vector2 p = game.CellToScreen({r, c});
                left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        }
        const platform::Vector2 step = game.CellToScreen({2, 2}) - game.CellToScreen({1, 1});
        const float halfX = std::fabs(step.x) * 0.5f, halfY = std::fabs(step.y) * 0.5f;
        const PixelRect board{left - halfX, top - halfY, right - left + 2.0f * halfX, bottom - top + 2.0f * halfY};
        EXPECT_FALSE(Overlap(board, banner)) << where << ": the board " << Box(board) << " under the banner " << Box(banner);
        std::vector<PixelRect> pieces;
        for (const LayoutReport::Item* item : shown) {
            if (item->screen == std::string("play")) pieces.push_back(item->box);
        }
        for (const char* name : {"TimerBar", "LevelPlate"}) {
            const platform::GameObject* piece = game.inGameScript->GetGameObject().FindChild(name);
            ASSERT_NE(piece, nullptr);
            pieces.push_back(piece->GetComponent<platform::RectTransform>()->GetScreenRect());
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_FALSE(Overlap(board, pieces[k])) << where << ": the board " << Box(board) << " under " << Box(pieces[k]);
            // The plate and the timer are no control but none may cover them.
            for (std::size_t j = pieces.size() - 2; j < pieces.size(); ++j) {
                if (j != k && Overlap(pieces[j], pieces[k])) ADD_FAILURE() << where << ": " << Box(pieces[k]) << " on " << Box(pieces[j]);
            }
        }
    }

    platform::HeadlessHarness h;
    platform::TextMeasure& font;
    std::string where;
    GameScene game;
};

TEST(ScreenLayout, EveryScreenFitsEveryShapeInBothLanguages) {
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    int controls = 0, texts = 0, overlaps = 0, overflows = 0, cases = 0;
    for (const Shape& shape : kShapes) {
        for (const std::string language : {"en", "vi"}) {
            SCOPED_TRACE(Describe(shape, language));
            ScreenLayoutCheck check(shape, language, font);
            check.RunAll();
            controls += check.controls;
            texts += check.texts;
            overlaps += check.overlaps;
            overflows += check.overflows;
            ++cases;
        }
    }
    EXPECT_GE(cases, 40);
    EXPECT_GT(controls, 0);
    EXPECT_GT(texts, 0);
    std::printf("screen layout: %d cases, %d controls and %d texts checked, %d overlapping, %d overflowing\n", cases,
                controls, texts, overlaps, overflows);
}

// Up to 150 the level line keeps its size on one line; a longer number, as
// a level past 150 writes it, makes the line smaller until it fits again.
TEST(ScreenLayout, TheLevelLineFitsItsPlateInBoldAndShrinksOnlyPast150) {
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    for (const Shape& shape : {kShapes[0], kShapes[6], kShapes[12]}) {
        SCOPED_TRACE(Describe(shape, "vi"));
        platform::HeadlessHarness h;
        h.screen.SetSize(shape.width, shape.height);
        h.screen.SetDpi(shape.dpi);
        h.scene.services.textMeasure = &font;
        std::vector<std::string> problems;
        GameTuning tuning;
        tuning.language = "vi";
        GameScene game =
            GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems), tuning);
        h.StepFrame();
        game.StartLevel(150);
        h.StepFrames(2);
        const platform::Text& line = *game.inGameScript->levelText;
        const auto fits = [&] {
            const auto* rect = line.GetGameObject().GetComponent<platform::RectTransform>();
            const platform::Affine2 m = rect->GetFrame().toScreen;
            const int pixels = static_cast<int>(std::lround(line.fontSize * std::sqrt(m.c * m.c + m.d * m.d)));
            const platform::Vector2 ink = font.Measure(line.text, pixels, line.bold);
            const PixelRect box = rect->GetScreenRect();
            return ink.x > 0.0f && ink.x <= box.width + 1.0f && ink.y <= box.height + 1.0f;
        };
        ASSERT_EQ(line.text, "Cấp độ 150/150");
        EXPECT_TRUE(line.bold);
        EXPECT_EQ(line.fontSize, 30) << "the longest line up to 150 fits without shrinking";
        EXPECT_TRUE(fits());
        game.inGameScript->ResetCurrentLevel(123456);
        h.StepFrame();
        EXPECT_EQ(line.text, "Cấp độ 123456/150");
        EXPECT_LT(line.fontSize, 30);
        EXPECT_TRUE(fits());
        // And back to full size for a short line.
        game.inGameScript->ResetCurrentLevel(7);
        h.StepFrame();
        EXPECT_EQ(line.fontSize, 30);
    }
}

}  // namespace
}  // namespace pawpath
