// The layout checks of the real scene at one screen shape and language,
// screen by screen as the player meets them: no two controls overlap, each
// is a finger's width and lies in the safe area clear of the banner, each
// text's glyphs fit its box in the face it is drawn in and are large enough
// to read, the level table shows whole rows and columns and scrolls to its
// last level, the HUD is laid out for the screen's shape, and no tile stands
// under the HUD or the banner.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CuberCreater.h"
#include "flow/camera/CameraPos.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/StatisticsPanel.h"
#include "flow/screens/WinScript.h"
#include "flow/timer/bar.h"
#include "flow/widgets/ItemUnit.h"
#include "persistence/Settings.h"
#include "rules/TypeAction.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/localads/LocalAdService.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/interface/LayoutReport.h"

namespace pawpath::screencheck {

using platform::PixelRect;

struct Shape {
    int width, height;
    float dpi;
    PixelRect safe;  // empty: the whole screen
    bool portrait;   // turned with the HUD's button after the start
};

inline std::string Describe(const Shape& shape, const std::string& language) {
    std::string d = language + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                    (shape.portrait ? " turned" : shape.height > shape.width ? " drawn tall" : "");
    if (shape.safe.width > 0.0f) d += " inset";
    return d;
}

inline bool Overlap(const PixelRect& a, const PixelRect& b) {
    // A pixel's rounding is not an overlap.
    return a.x + 1.0f < b.x + b.width && b.x + 1.0f < a.x + a.width && a.y + 1.0f < b.y + b.height &&
           b.y + 1.0f < a.y + a.height;
}

inline bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f &&
           inner.x + inner.width <= outer.x + outer.width + 1.0f && inner.y + inner.height <= outer.y + outer.height + 1.0f;
}

inline std::string Box(const PixelRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

class ScreenLayoutCheck {
public:
    ScreenLayoutCheck(const Shape& shape, const std::string& language, platform::TextMeasure& font)
        : font(font), where(Describe(shape, language)) {
        // A game started in a tall window turns it wide first: a tall shape
        // that is not turned is a window the player draws tall afterwards.
        const bool drawnTall = !shape.portrait && shape.height > shape.width;
        h.screen.SetSize(drawnTall ? shape.height : shape.width, drawnTall ? shape.width : shape.height);
        h.screen.SetDpi(shape.dpi);
        if (shape.safe.width > 0.0f) h.screen.SetSafeArea(shape.safe);
        h.scene.services.textMeasure = &font;
        std::vector<std::string> problems;
        GameTuning tuning;
        tuning.language = language;
        game = GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems),
                                tuning);
        h.StepFrame();
        if (drawnTall) {
            h.screen.SetSize(shape.width, shape.height);
            h.screen.SetOrientation(platform::ScreenOrientation::Portrait);
            h.StepFrame();
        }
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
                EXPECT_GE(item.pixelSize, Readable()) << what << ": \"" << item.text->text << "\" is drawn too small to read";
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
        if (step == "play") {
            CheckPlay(shown, banner);
            CheckHudShape(items);
        }
    }

    // Pixels of 11 points, a quarter of a finger: the smallest text an eye
    // reads on a phone held at arm's length.
    int Readable() const { return static_cast<int>(11.0f * h.screen.GetDpi() / 160.0f); }

    // The HUD in the layout of the screen's shape, and its texts readable:
    // the hint's count, the time left and the level line at least 11
    // points, a quarter of a finger.
    void CheckHudShape(const std::vector<LayoutReport::Item>& items) {
        const InGameScript& hud = *game.inGameScript;
        const bool tall = h.screen.GetHeight() > h.screen.GetWidth();
        EXPECT_EQ(hud.portraitPanel->IsActiveSelf(), tall) << where << ": the HUD is not laid out for the screen's shape";
        EXPECT_EQ(game.holder->camScript->IsLandscapePlacement(), !tall) << where << ": the camera is not placed for it";
        const platform::Text* count = tall ? hud.findText2 : hud.findText1;
        const auto badge = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.text == count; });
        ASSERT_NE(badge, items.end()) << where << ": the hint's count is not shown";
        const int readable = Readable();
        EXPECT_GE(badge->pixelSize, readable) << where << ": the hint's count is " << badge->pixelSize << " pixels";
        for (const platform::Text* text : {game.barScript->timeText, hud.levelText}) {
            const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.text == text; });
            ASSERT_NE(item, items.end()) << where << ": a HUD text is not shown";
            EXPECT_GE(item->pixelSize, readable) << where << ": \"" << text->text << "\" is " << item->pixelSize << " pixels";
        }
    }

    // Every column of the table whole inside its view.
    void CheckTable() {
        SelectLevelScript& table = *game.selectLevelScript;
        const PixelRect view = table.scroll->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        for (const ItemUnit* unit : table.listUnit) {
            const PixelRect r = unit->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
            EXPECT_TRUE(r.x >= view.x - 1.0f && r.x + r.width <= view.x + view.width + 1.0f)
                << where << ": level " << unit->index << " at " << Box(r) << " is cut by the view " << Box(view);
        }
        EXPECT_TRUE(RowsWholeOrHidden(view)) << where << ": a row cut at the top of the table";
        // Scrolled to its end, the last row shows whole, and no row is cut there either.
        table.scroll->ScrollBy(1e6f);
        h.StepFrame();
        const PixelRect last = table.listUnit.back()->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
        EXPECT_TRUE(Inside(last, view)) << where << ": level 150 at " << Box(last) << " cannot be scrolled into " << Box(view);
        EXPECT_TRUE(RowsWholeOrHidden(view)) << where << ": a row cut at the end of the table";
        table.scroll->ScrollBy(-1e6f);
        h.StepFrame();
    }

    // Every level button whole in the view or wholly outside it, top to bottom.
    bool RowsWholeOrHidden(const PixelRect& view) const {
        bool ok = true;
        for (const ItemUnit* unit : game.selectLevelScript->listUnit) {
            const PixelRect r = unit->GetGameObject().GetComponent<platform::RectTransform>()->GetScreenRect();
            const bool whole = r.y >= view.y - 1.0f && r.y + r.height <= view.y + view.height + 1.0f;
            const bool hidden = r.y >= view.y + view.height - 1.0f || r.y + r.height <= view.y + 1.0f;
            if (!whole && !hidden) {
                ADD_FAILURE() << where << ": level " << unit->index << " at " << Box(r) << " is cut by the view " << Box(view);
                ok = false;
            }
        }
        return ok;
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

}  // namespace pawpath::screencheck
