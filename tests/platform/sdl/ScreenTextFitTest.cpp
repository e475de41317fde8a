// Every text of every screen and panel, measured with the font the game
// draws with, against the box it is laid out in: in English and Vietnamese,
// on a wide and a tall screen. A text wider or taller than its box is cut
// off or spills over its button on some phone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainCanvas.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/WinScript.h"
#include "persistence/Settings.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "SdlTestSupport.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"

namespace pawpath {
namespace {

using platform::GameObject;

struct Overflow {
    std::string text;
    int width, height;       // as drawn, pixels
    int boxWidth, boxHeight;
};

// Every shown text under `object`, measured unbroken: a label of this game
// is one line, and one that needs a second line no longer fits its button.
void Measure(const GameObject& object, float scale, platform::SdlTextCache& font, SDL_Renderer* renderer,
             std::vector<Overflow>& out, int& measured) {
    if (!object.IsActiveInHierarchy()) return;
    const auto* text = object.GetComponent<platform::Text>();
    const auto* rect = object.GetComponent<platform::RectTransform>();
    if (text && rect && text->IsVisible() && !text->text.empty()) {
        const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale));
        // In the face it is drawn in: a bold title is wider than its regular twin.
        const auto* drawn = font.Get(renderer, 1, text->text, pixelSize, text->color, 0,
                                     platform::SdlTextCache::Align::Center, text->bold);
        const platform::PixelRect box = rect->GetScreenRect();
        ++measured;
        if (drawn && (drawn->width > box.width + 1 || drawn->height > box.height + 1)) {
            out.push_back({text->text, drawn->width, drawn->height, static_cast<int>(box.width),
                           static_cast<int>(box.height)});
        }
    }
    for (const GameObject* child : object.GetChildren()) Measure(*child, scale, font, renderer, out, measured);
}

TEST(ScreenTextFit, EveryTextFitsItsBoxInBothLanguagesAndBothOrientations) {
    platform::testing::Offscreen offscreen(64, 64);
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    for (const std::string language : {"en", "vi"}) {
        for (const bool portrait : {false, true}) {
            platform::HeadlessHarness h;
            h.screen.SetSize(1280, 720);
            std::vector<std::string> problems;
            GameTuning tuning;
            tuning.language = language;
            GameScene game =
                GameScene::Build(h.scene, GameAssetLoader::Load(h.images, h.audio, PAWPATH_TEST_ASSET_DIR, problems), tuning);
            h.StepFrame();
            // The longest level line there is, and a best time beside this win's.
            Settings::SetMaxLevel(150);
            Settings::SetBestTime(150, 599);
            game.StartLevel(150);
            if (portrait) {
                game.inGameScript->RotationGame();
                h.StepSeconds(1.5);
                ASSERT_GT(h.screen.GetHeight(), h.screen.GetWidth());
            }
            const GameObject* canvas = h.scene.Find("Canvas");
            ASSERT_NE(canvas, nullptr);
            const platform::Vector2 screen{static_cast<float>(h.screen.GetWidth()),
                                           static_cast<float>(h.screen.GetHeight())};
            const float scale = canvas->GetComponent<platform::Canvas>()->GetScaleFactor(screen);

            // Each screen and panel in turn, as the player meets them.
            const std::vector<std::pair<std::string, std::function<void()>>> steps{
                {"hud", [] {}},
                {"new game question", [&] { game.inGameScript->New(); }},
                {"quit question", [&] { game.inGameScript->Cancel(); game.inGameScript->ExitClick(); }},
                {"pause", [&] { game.inGameScript->AskExitCancel(); game.inGameScript->Pause(); }},
                {"win", [&] { game.pauseScript->UnPause(); h.StepSeconds(30.0); game.winScript->GameWin(); }},
                {"lose", [&] { game.StartLevel(150); game.lostScript->GameOver(); }},
                {"level select", [&] { game.mainCanvas->Reset(false, false); }},
            };
            for (const auto& [name, step] : steps) {
                step();
                h.StepFrame();
                std::vector<Overflow> overflows;
                int measured = 0;
                Measure(*canvas, scale, font, offscreen.display->GetRenderer(), overflows, measured);
                EXPECT_GT(measured, 0) << name;
                for (const Overflow& o : overflows) {
                    ADD_FAILURE() << language << (portrait ? " portrait " : " landscape ") << name << ": \"" << o.text
                                  << "\" is " << o.width << "x" << o.height << " in a box of " << o.boxWidth << "x"
                                  << o.boxHeight;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pawpath
