// The camera fit: the aspect bands' pinned results, the two placements, the
// portrait start, refits on every change of the screen, the turn a window
// drawn tall or wide makes, and the whole board inside the window and its
// safe area on screens of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/CuberCreater.h"
#include "board/Tile.h"
#include "flow/camera/BgScale.h"
#include "flow/camera/CameraPos.h"
#include "flow/screens/InGameScript.h"
#include "flow/MainObjControl.h"
#include "flow/screens/SelectLevelScript.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/ScreenSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "rules/TypeAction.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/assets/GameAssetLoader.h"
#include "scene/GameScene.h"
#include "platform/localads/LocalAdService.h"
#include "services/AdsController.h"
#include "support/GameTestScene.h"

using namespace pawpath;
using platform::ScreenOrientation;
using platform::Vector3;

namespace {

// The scene's camera alone, fitted to one screen.
struct FittedCamera {
    // The screen gets its size before the camera exists, because the fit happens while this
    // constructor runs: the tests read fitted values without stepping a frame.
    explicit FittedCamera(int width, int height) {
        h.screen.SetSize(width, height);
        platform::GameObject& object = h.scene.CreateObject("Main Camera");
        object.transform.localPosition = {7.14f, 4.95f, -10.0f};
        camera = &object.AddComponent<platform::Camera>();
        camera->orthographicSize = 5.0f;
        // The object is switched off while the fitter is added and its two offsets are filled in,
        // then switched on. Added to an active object, the fitter could start before the offsets
        // are set.
        object.SetActive(false);
        fitter = &object.AddComponent<CameraPos>();
        fitter->fixCamTop = -1.0f;
        fitter->fixCamLeft = 0.35f;
        object.SetActive(true);
    }
    // Owns the scene, and with it the camera and the fitter that the two pointers below refer to;
    // they are valid as long as this harness lives.
    platform::HeadlessHarness h;
    platform::Camera* camera = nullptr;
    CameraPos* fitter = nullptr;
};

// One screen size with the results expected for it. There is no y, because that is the same for
// every band.
struct Band {
    int width;
    int height;
    float x;     // the landscape position's x
    float size;  // the landscape half-height
};

}  // namespace

TEST(CameraFit, AspectBandsGiveThePinnedResults) {
    // Floats throughout: 1670 x 1000 is exactly 1.67f and changes nothing.
    const std::vector<Band> bands = {
        {2160, 1080, 7.1579413f, 5.0f}, {1878, 1000, 6.9397488f, 5.0f}, {2520, 1080, 7.18f, 5.0f},
        {2048, 1536, 7.14f, 6.78f},     {1500, 1000, 7.14f, 5.9780197f}, {1280, 800, 7.14f, 5.4968314f},
        {1670, 1000, 7.14f, 5.0f},      {1920, 1080, 7.14f, 5.0f},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(std::to_string(b.width) + "x" + std::to_string(b.height));
        FittedCamera c(b.width, b.height);
        // The results are compared exactly, not within a tolerance, so even a change in the order
        // of the float operations can fail here. Below 1.67 the half-height grows and x stays at
        // 7.14; in the bands wider than 16:9, x moves and the half-height stays at 5.
        EXPECT_EQ(c.fitter->GetLandscapePosition().x, b.x);
        EXPECT_EQ(c.fitter->GetLandscapePosition().y, 4.95f) << "the fit only ever moves along the rows";
        EXPECT_EQ(c.fitter->GetLandscapeSize(), b.size);
        EXPECT_EQ(c.camera->orthographicSize, b.size);
        EXPECT_EQ(c.camera->GetTransform().localPosition.x, b.x);
        // Turned by 90 degrees, the view must be as tall as the landscape view is wide, so the
        // half-height is multiplied by the aspect: 2160 x 1080 gives 5 * 2 = 10. Multiplying
        // before dividing keeps the rounding the exact comparison expects.
        EXPECT_EQ(c.fitter->GetPortraitSize(),
                  b.size * static_cast<float>(b.width) / static_cast<float>(b.height));
    }
}

TEST(CameraFit, FitLogsTheScreenAndItsOrientationWord) {
    FittedCamera c(1920, 1080);
    const auto& log = c.h.application.GetLogLines();
    // Stops the test before the two lines are indexed if the fit wrote fewer. Both are then
    // compared letter for letter, so the wording of the log is pinned as it stands.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Screen.width : 1920   Screen.height : 1080");
    EXPECT_EQ(log[1], "Langscape");
}

TEST(CameraFit, PortraitPlacementMovesOnlyOnScreensWiderThanTheBand) {
    {
        SCOPED_TRACE("16:9");
        FittedCamera c(1920, 1080);
        c.fitter->RotationPhone(false);
        const platform::Transform& t = c.camera->GetTransform();
        EXPECT_EQ(t.localEulerAngles, Vector3(0, 0, 90));
        // With the view turned, the offsets change axes: fixCamTop of -1 is added to x, giving
        // 6.14, and fixCamLeft of 0.35 is taken from y, giving 4.6.
        EXPECT_EQ(t.localPosition, Vector3(7.14f - 1.0f, 4.95f - 0.35f, -10.0f));
        EXPECT_FLOAT_EQ(c.camera->orthographicSize, 5.0f * 1920.0f / 1080.0f);
        c.fitter->RotationPhone(true);
        EXPECT_EQ(t.localEulerAngles, Vector3(0, 0, 0));
        // The way back must land on the starting position exactly. An offset that was undone
        // inexactly, or applied once more, would let the camera drift with each turn.
        EXPECT_EQ(t.localPosition, Vector3(7.14f, 4.95f, -10.0f));
        EXPECT_EQ(c.camera->orthographicSize, 5.0f);
    }
    {
        SCOPED_TRACE("4:3 turns and grows but stays where it is");
        FittedCamera c(2048, 1536);
        c.fitter->RotationPhone(false);
        EXPECT_EQ(c.camera->GetTransform().localEulerAngles, Vector3(0, 0, 90));
        // At 4:3 the aspect is 1.33, under the 1.67 band, so neither offset is applied. The
        // half-height still grows by the aspect, from 6.78 to 9.04.
        EXPECT_EQ(c.camera->GetTransform().localPosition, Vector3(7.14f, 4.95f, -10.0f));
        EXPECT_FLOAT_EQ(c.camera->orthographicSize, 6.78f * 2048.0f / 1536.0f);
    }
}

TEST(CameraFit, RefitsWhenTheWindowChangesSizeAndTheBackdropFollows) {
    FittedCamera c(1920, 1080);
    platform::GameObject& backdrop = c.h.scene.CreateObject("Backdrop");
    BgScale& bg = backdrop.AddComponent<BgScale>();
    // Added after the constructor's own fit, so that one does not reach the backdrop. The callback
    // holds a reference to the component, which must therefore live as long as the fitter can
    // still fit.
    c.fitter->onFitted.push_back([&bg] { bg.Fit(); });
    c.h.StepFrame();
    // The orthographic size is half the height of the view, hence the factor 2: the quad is 10
    // units high and 10 * 1920 / 1080 = 17.78 wide.
    EXPECT_EQ(backdrop.transform.localScale, Vector3(2.0f * 5.0f * 1920.0f / 1080.0f, 10.0f, 1.0f));
    // The baseline is taken after a stepped frame, so the counts below hold nothing but refits
    // caused by a change of the screen.
    const int fits = c.fitter->GetFitCount();

    c.h.StepFrames(3);
    EXPECT_EQ(c.fitter->GetFitCount(), fits) << "an unchanged screen is not fitted again";

    c.h.screen.SetSize(1500, 1000);  // the window is dragged squarer
    c.h.StepFrame();
    EXPECT_EQ(c.fitter->GetFitCount(), fits + 1);
    EXPECT_EQ(c.camera->orthographicSize, 5.9780197f);
    EXPECT_FLOAT_EQ(backdrop.transform.localScale.y, 2.0f * 5.9780197f);
    EXPECT_FLOAT_EQ(backdrop.transform.localScale.x, 2.0f * 5.9780197f * 1.5f);

    c.h.screen.SetSize(2160, 1080);  // and back wider than 16:9: the size returns to the scene's
    c.h.StepFrame();
    // The window was squarer just before, with a half-height of 5.978. A fit that started from the
    // last result instead of the scene's own size would not come back to 5.
    EXPECT_EQ(c.camera->orthographicSize, 5.0f);
    EXPECT_EQ(c.camera->GetTransform().localPosition.x, 7.1579413f);
    EXPECT_EQ(backdrop.transform.localPosition.x, 7.1579413f) << "the backdrop stays centred on the view";
}

namespace {

// A screen that carries out an orientation request only when told, as a
// phone that takes its time to turn.
class SlowTurningScreen : public platform::HeadlessScreenService {
public:
    // Notes the request and leaves the screen as it is. A second request before the turn is
    // finished replaces the pending one, while the list keeps both.
    void RequestOrientation(ScreenOrientation o) override {
        asked.push_back(o);
        pending = o;
    }
    // Calls the base class by name, because that version carries the turn out; an unqualified call
    // would land in the override above and merely note the request again. It needs a request
    // first, or the pending value is still Unknown.
    void FinishTurn() { platform::HeadlessScreenService::RequestOrientation(pending); }
    std::vector<ScreenOrientation> asked;
    ScreenOrientation pending = ScreenOrientation::Unknown;
};

// The whole game built on a screen that is portrait from the start, either one that turns at once
// or one that waits for FinishTurn. When the slow screen is chosen, h.screen takes no part and the
// tests must go through slow.
struct PortraitStart {
    explicit PortraitStart(bool slowScreen) {
        platform::HeadlessScreenService& screen = slowScreen ? slow : h.screen;
        // The service is exchanged before Build, so that the requests made while the scene is
        // built already reach the slow screen.
        if (slowScreen) h.scene.services.screen = &slow;
        screen.SetSize(720, 1280);
        // The screen must be portrait before Build runs: the request for landscape is already made
        // by the time this constructor returns.
        screen.SetOrientation(ScreenOrientation::Portrait);
        h.scene.random.Seed(3);
        game = GameScene::Build(h.scene, GameAssetLoader::MakePlaceholders(&h.audio));
        fitter = game.holder->camScript;
    }
    int Count(const std::string& line) const {
        int n = 0;
        // The comparison is true or false and adds 1 or 0. Whole lines must match; a longer line
        // that contains the text is not counted.
        for (const std::string& l : h.application.GetLogLines()) n += l == line;
        return n;
    }
    platform::HeadlessHarness h;
    SlowTurningScreen slow;
    GameScene game;
    CameraPos* fitter = nullptr;
};

}  // namespace

// The fitted half-heights at 1280 x 720 with the banner's band kept free.
constexpr float kLandscapeHalfHeight = 5.16690f;
// This starts from 5 * 1280 / 720 = 8.89 and grows to clear the HUD's rows and the banner. It is
// not the landscape figure times the aspect, which would be 9.19.
constexpr float kPortraitHalfHeight = 9.03766f;

TEST(CameraFit, PortraitStartTurnsToLandscapeAndFitsASecondLater) {
    PortraitStart s(false);
    ASSERT_NE(s.fitter, nullptr);
    EXPECT_EQ(s.Count("_______________start fix screen____________"), 1);
    ASSERT_EQ(s.h.screen.GetRequests(), std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
    EXPECT_EQ(s.fitter->GetFitCount(), 0) << "no fit before the turn has had its second";
    // The counters belong to the local service and not to the interface the scene holds. The cast
    // gives null for any other service, so it is checked before use.
    platform::LocalAdService* ads = dynamic_cast<platform::LocalAdService*>(s.h.scene.services.ads);
    ASSERT_NE(ads, nullptr);
    const int loadsBefore = ads->GetCounters().loads;

    // The two steps stand on either side of the second: nothing has happened at 0.95, and both the
    // fit and the ad loads have come by 1.05.
    s.h.StepSeconds(0.95);
    EXPECT_EQ(s.fitter->GetFitCount(), 0);
    EXPECT_EQ(ads->GetCounters().loads, loadsBefore);
    s.h.StepSeconds(0.1);
    EXPECT_EQ(s.fitter->GetFitCount(), 1);
    // The logged size is the turned one, which shows that the fit read the screen after the turn
    // and not the 720 x 1280 it started with.
    EXPECT_EQ(s.Count("Screen.width : 1280   Screen.height : 720"), 1);
    EXPECT_EQ(ads->GetCounters().loads, loadsBefore + 2) << "banner and interstitial rebuilt for the new shape";
    // The scene's 5, grown so the board stands clear of the banner's band.
    EXPECT_NEAR(s.game.camera->orthographicSize, kLandscapeHalfHeight, 0.001f);
    EXPECT_EQ(s.game.camera->GetTransform().localEulerAngles, Vector3(0, 0, 0));
}

TEST(CameraFit, PortraitStartWaitsForTheScreenToBeLandscapeShaped) {
    PortraitStart s(true);
    // Well past the one second wait, so the shape of the screen is the one thing still holding the
    // fit back; a single frame after FinishTurn is then enough.
    s.h.StepSeconds(1.5);
    EXPECT_EQ(s.fitter->GetFitCount(), 0) << "fitted the portrait shape after a blind second";
    s.slow.FinishTurn();
    s.h.StepFrame();
    EXPECT_EQ(s.fitter->GetFitCount(), 1);
    EXPECT_FLOAT_EQ(s.fitter->GetAspectAtFit(), 1280.0f / 720.0f);
    // The scene's 5, grown so the board stands clear of the banner's band.
    EXPECT_NEAR(s.game.camera->orthographicSize, kLandscapeHalfHeight, 0.001f);
}

TEST(CameraFit, TurnWaitsForTheNewShapeThenRefitsOnce) {
    PortraitStart s(true);
    // The start's own turn is finished and fitted first, so the count stands at 1 and the next fit
    // can come from TurnTo alone.
    s.slow.FinishTurn();
    s.h.StepSeconds(1.1);
    ASSERT_EQ(s.fitter->GetFitCount(), 1);
    s.fitter->TurnTo(false);
    // The request goes out at once, while the view waits for the screen to take its new shape.
    EXPECT_EQ(s.slow.asked.back(), ScreenOrientation::Portrait);
    s.h.StepFrames(5);
    EXPECT_EQ(s.fitter->GetFitCount(), 1) << "nothing to refit while the screen has not turned";
    s.slow.FinishTurn();
    s.h.StepFrame();
    EXPECT_EQ(s.fitter->GetFitCount(), 2);
    EXPECT_EQ(s.game.camera->GetTransform().localEulerAngles, Vector3(0, 0, 90));
    // As tall as the landscape view is wide, and then clear of the HUD's rows and the banner.
    EXPECT_NEAR(s.game.camera->orthographicSize, kPortraitHalfHeight, 0.001f);
}

namespace {

struct Screen {
    int width;
    int height;
    platform::PixelRect safe;  // width 0: the whole screen
};

// Every card on screen, by the draw list the renderer gets.
void ExpectBoardInside(platform::HeadlessHarness& h, const platform::PixelRect& area) {
    platform::DrawList list;
    list.Build(h.scene);
    // Cards are recognised in the draw list by the part of the texture they show, read from the
    // tile at row 1, column 1. This relies on the cards sharing that rectangle, which the count at
    // the end confirms.
    const platform::PixelRect cardRect = MainObjControl::Instant()->cubeCreater->listTileScript(1, 1)->myRender->sprite.rect;
    int cards = 0;
    for (const platform::SpriteItem& item : list.Sprites()) {
        if (!(item.source == cardRect)) continue;
        ++cards;
        // The four corners are checked one by one, since a turned view turns the quads too. A
        // failed check leaves this helper at once, and the calling test goes on.
        for (const platform::Vector2& p : item.quad.corners) {
            ASSERT_TRUE(p.x >= area.x - 0.01f && p.x <= area.x + area.width + 0.01f && p.y >= area.y - 0.01f &&
                        p.y <= area.y + area.height + 0.01f)
                << "a card corner at " << p.x << ", " << p.y;
        }
    }
    // 16 rows of 9 cards. Without the count, a board that was not drawn, or drawn in part, would
    // pass the corner checks. It also means the helper needs a board with no pair removed.
    EXPECT_EQ(cards, 144);
}

}  // namespace

namespace {

// The safe area below the HUD's lowest control, after checking that every
// control of the HUD's shown layout lies whole inside the window.
platform::PixelRect BelowTheHud(GameTestScene& s) {
    const InGameScript& hud = *s.game.inGameScript;
    std::vector<const platform::GameObject*> pieces = {s.h.scene.Find("LevelPlate"), s.h.scene.Find("TimerBar")};
    // The two layouts are nested differently: the portrait buttons sit in a child called Buttons,
    // the landscape ones directly in their panel.
    const platform::GameObject* panel = hud.portraitPanel->IsActiveSelf() ? hud.portraitPanel->FindChild("Buttons")
                                                                          : hud.landscapePanel;
    for (const platform::GameObject* button : panel->GetChildren()) pieces.push_back(button);
    const float w = static_cast<float>(s.h.screen.GetWidth());
    const float h = static_cast<float>(s.h.screen.GetHeight());
    float bottom = 0.0f;
    for (const platform::GameObject* piece : pieces) {
        const platform::PixelRect r = piece->GetComponent<platform::RectTransform>()->GetScreenRect();
        // Half a pixel of slack on each side, so that rounding in the layout does not count as
        // sticking out.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f)
            << piece->name << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
        bottom = std::max(bottom, r.y + r.height);
    }
    platform::PixelRect area = s.h.screen.GetSafeArea();
    // Screen y grows downwards. The top edge moves down to the HUD and the bottom edge stays: an
    // area from y 60, 600 high, under a HUD ending at 100 becomes 560 high from 100, and both end
    // at 660. A HUD that ends above the area takes nothing off.
    if (bottom > area.y) {
        area.height -= bottom - area.y;
        area.y = bottom;
    }
    return area;
}

// A click on the orientation button of the HUD's layout on screen, through
// the real input.
void PressTurn(GameTestScene& s) {
    const InGameScript& hud = *s.game.inGameScript;
    // The layout is looked up at each press, because the last press may have swapped the panels
    // and moved the button.
    const bool portrait = hud.portraitPanel->IsActiveSelf();
    const platform::GameObject* button =
        portrait ? hud.portraitPanel->FindChild("Buttons")->FindChild("Rotate") : hud.landscapePanel->FindChild("Rotate");
    ASSERT_NE(button, nullptr);
    const platform::PixelRect r = button->GetComponent<platform::RectTransform>()->GetScreenRect();
    s.h.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
}

}  // namespace

TEST(Orientation, TheButtonTurnsEverythingAndASecondPressRestoresItWithTilesOnTheirCells) {
    GameTestScene s;
    s.StartLevel(2);  // its tiles slide along the row toward column 1
    // A pair in the middle of row 1 goes, and its neighbours begin to slide.
    s.LoadBoard(WithCells(FullBoard(), {{{1, 3}, 'a'}, {{1, 4}, 'a'}}));
    s.TapPair({1, 3}, {1, 4});
    s.h.StepFrames(3);
    ASSERT_FALSE(s.Rules().IsAllTileStop()) << "the turn is meant to come in the middle of a slide";
    const InGameScript& hud = *s.game.inGameScript;
    const platform::Transform& view = s.game.camera->GetTransform();
    // Position and size are copied, while view is a reference that follows the camera. The copies
    // are what the second turn is measured against.
    const Vector3 position = view.localPosition;
    const float size = s.game.camera->orthographicSize;
    // Drops the sounds made by taking the pair, so that the click of the turn is the one sound
    // left to find.
    s.ClearSounds();

    PressTurn(s);
    s.h.StepFrame();
    EXPECT_EQ(s.h.screen.GetRequests().back(), ScreenOrientation::Portrait);
    EXPECT_EQ(s.h.screen.GetWidth(), 720);
    EXPECT_FALSE(hud.landscapePanel->IsActiveSelf());
    EXPECT_TRUE(hud.portraitPanel->IsActiveSelf());
    EXPECT_EQ(hud.glg->spacing.x, 50.0f);
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 90));
    // The tiles turn by the same angle as the camera, which keeps their pictures upright on the
    // turned screen.
    EXPECT_EQ(s.TileAt({5, 5}).render->GetTransform().localEulerAngles, Vector3(0, 0, 90));
    EXPECT_EQ(Count(s.h.application.GetLogLines(), "RotationGame"), 1);
    EXPECT_EQ(s.Sounds(), std::vector<std::string>{"click"});

    PressTurn(s);
    s.h.StepFrame();
    EXPECT_EQ(s.h.screen.GetRequests().back(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(s.h.screen.GetWidth(), 1280);
    EXPECT_TRUE(hud.landscapePanel->IsActiveSelf());
    EXPECT_FALSE(hud.portraitPanel->IsActiveSelf());
    EXPECT_EQ(hud.glg->spacing.x, 62.5f);
    EXPECT_EQ(hud.glg->spacing.y, 0.0f);
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 0));
    EXPECT_EQ(view.localPosition, position);
    EXPECT_EQ(s.game.camera->orthographicSize, size);
    EXPECT_EQ(s.TileAt({5, 5}).render->GetTransform().localEulerAngles, Vector3(0, 0, 0));
    EXPECT_EQ(Count(s.h.application.GetLogLines(), "RotationGame"), 2);

    s.StepUntilStill();
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const Tile& t = *s.Board().listTileScript(r, c);
            // The removed pair is no longer active and has no cell to rest on, so it is skipped.
            if (!t.GetGameObject().IsActiveInHierarchy()) continue;
            // The cell comes from the tile's own row and column. A slide broken off by the turn
            // would leave the tile short of it, and a position changed by the turn would leave it
            // beside it.
            const platform::Vector2 cell = s.Board().listPos(t.row, t.col);
            EXPECT_EQ(t.GetTransform().localPosition, Vector3(cell, 0.0f)) << Vec2(r, c).Print();
        }
    }
}

TEST(Orientation, TheAdsAreRebuiltHalfASecondAfterThePress) {
    GameTestScene s;
    auto* ads = dynamic_cast<platform::LocalAdService*>(s.h.scene.services.ads);
    ASSERT_NE(ads, nullptr);
    s.StartLevel(1);
    // Taken once the level has started, so that loads made on the way there do not count as the
    // turn's.
    const int loads = ads->GetCounters().loads;
    PressTurn(s);
    // The half second is bracketed from both sides: no load by 0.45 seconds, both loads by 0.55.
    s.h.StepSeconds(0.45);
    EXPECT_EQ(ads->GetCounters().loads, loads);
    s.h.StepSeconds(0.1);
    EXPECT_EQ(ads->GetCounters().loads, loads + 2);
    EXPECT_EQ(AdsController::Instance()->GetBannerSize().width, 720) << "the banner is sized for the portrait screen";
}

TEST(Orientation, APressWhileAPortraitStartWaitsIsTheTurnThatCounts) {
    PortraitStart s(false);
    // The start has asked for landscape; the player wants portrait at once.
    s.game.inGameScript->RotationGame();
    s.h.StepSeconds(1.1);
    // The wait of the portrait start has run out by now, and still there is one fit: the start and
    // the press share it instead of fitting once each.
    ASSERT_EQ(s.fitter->GetFitCount(), 1);
    EXPECT_EQ(s.h.screen.GetWidth(), 720);
    EXPECT_EQ(s.game.camera->GetTransform().localEulerAngles, Vector3(0, 0, 90));
    EXPECT_TRUE(s.game.inGameScript->portraitPanel->IsActiveSelf());
    ExpectBoardInside(s.h, s.h.screen.GetSafeArea());
}


TEST(CameraFit, WholeBoardInsideTheWindowAndSafeAreaOnEveryScreen) {
    const std::vector<Screen> screens = {
        {480, 320, {}},      {1280, 720, {}},  {1024, 768, {}},  {2400, 1080, {}}, {3840, 2160, {}},
        {1280, 1024, {}},    {800, 800, {}},   {2520, 1080, {}}, {5000, 1000, {}},
        // A notch on the left and a bar at the bottom.
        {2400, 1080, {120, 0, 2280, 1020}},
        {1280, 720, {0, 60, 1280, 600}},
    };
    for (const Screen& sc : screens) {
        // Eleven screens in two placements, less the one skipped below, make 21 cases. Each builds
        // its own game, so no turn or fit carries over from the case before.
        for (const bool portrait : {false, true}) {
            // Turned, a 5:1 strip would be a 1:5 one: no screen is that tall.
            if (portrait && sc.width > 4 * sc.height) continue;
            SCOPED_TRACE(std::to_string(sc.width) + "x" + std::to_string(sc.height) + (portrait ? " portrait" : ""));
            GameTestScene s;
            s.h.screen.SetSize(sc.width, sc.height);
            if (sc.safe.width > 0) s.h.screen.SetSafeArea(sc.safe);
            // The fit reacts to a new size when a frame is stepped, so the new shape gets its
            // frame before the game is turned or the level started.
            s.h.StepFrame();
            if (portrait) {
                s.game.inGameScript->RotationGame();
                s.h.StepFrame();
            }
            s.StartLevel(1);
            s.h.StepFrame();
            ExpectBoardInside(s.h, BelowTheHud(s));
        }
    }
    // A window dragged into portrait shape while the game is in landscape.
    for (const Screen& sc : std::vector<Screen>{{320, 480, {}}, {720, 1280, {}}, {1080, 2400, {0, 90, 1080, 2220}}}) {
        SCOPED_TRACE(std::to_string(sc.width) + "x" + std::to_string(sc.height) + " landscape placement");
        GameTestScene s;
        s.h.screen.SetSize(sc.width, sc.height);
        if (sc.safe.width > 0) s.h.screen.SetSafeArea(sc.safe);
        s.h.StepFrame();
        // The 144 cards are expected here without a call to StartLevel, and they are held to the
        // safe area alone, with no room taken off for the HUD.
        ExpectBoardInside(s.h, s.h.screen.GetSafeArea());
    }
}

// A window the player draws tall is a new shape: the game turns with it as
// its button turns it, once, without asking the window to turn back, and
// the button keeps turning the window itself.
TEST(Orientation, AWindowDrawnTallOrWideTurnsTheGameOnceAndTheButtonStillTurnsTheWindow) {
    GameTestScene s;
    auto* ads = dynamic_cast<platform::LocalAdService*>(s.h.scene.services.ads);
    ASSERT_NE(ads, nullptr);
    s.StartLevel(1);
    const InGameScript& hud = *s.game.inGameScript;
    const CameraPos& fitter = *s.game.holder->camScript;
    const platform::Transform& view = s.game.camera->GetTransform();
    // The number of requests so far; the loop further down looks at those added after it.
    const std::size_t requests = s.h.screen.GetRequests().size();
    const int loads = ads->GetCounters().loads;
    const int fits = fitter.GetFitCount();
    s.ClearSounds();
    // Acts as a window that was resized by hand: size and orientation change together, then one
    // frame runs. Equal sides count as landscape. The single frame matters, as the checks below
    // ask what that very frame shows.
    const auto drawn = [&](int width, int height) {
        s.h.screen.SetSize(width, height);
        s.h.screen.SetOrientation(height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        s.h.StepFrame();
    };

    const auto hintAt = [&](const platform::GameObject* hint) {
        return hint->GetComponent<platform::RectTransform>()->GetScreenRect();
    };
    drawn(720, 1280);
    const platform::PixelRect firstFrame = hintAt(hud.findButton2);
    s.h.StepFrames(2);
    EXPECT_EQ(hintAt(hud.findButton2), firstFrame) << "the first frame of the new shape has the HUD laid out for it";
    EXPECT_EQ(s.h.screen.GetWidth(), 720) << "the window keeps the shape the player gave it";
    EXPECT_TRUE(hud.portraitPanel->IsActiveSelf());
    EXPECT_FALSE(hud.landscapePanel->IsActiveSelf());
    EXPECT_EQ(hud.glg->spacing.x, 50.0f);
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 90));
    EXPECT_EQ(s.TileAt({5, 5}).render->GetTransform().localEulerAngles, Vector3(0, 0, 90));
    EXPECT_EQ(fitter.GetFitCount(), fits + 1) << "one fit, in the frame the new shape came, for the turned placement";
    { SCOPED_TRACE("board 1"); ExpectBoardInside(s.h, BelowTheHud(s)); }
    // With no new request the loop has nothing to check and passes. A request for the shape the
    // window already has is accepted; one for landscape would fight the player's hand.
    for (std::size_t k = requests; k < s.h.screen.GetRequests().size(); ++k) {
        EXPECT_EQ(s.h.screen.GetRequests()[k], ScreenOrientation::Portrait) << "nothing asks the window to turn back";
    }
    EXPECT_TRUE(s.Sounds().empty()) << "no button was pressed";

    // More of the same shape: laid out again, not turned again.
    drawn(700, 1300);
    drawn(760, 1240);
    EXPECT_EQ(Count(s.h.application.GetLogLines(), "RotationGame"), 1);
    // One fit for each of the three tall shapes, 720 x 1280, 700 x 1300 and 760 x 1240, although
    // the game turned for the first alone.
    EXPECT_EQ(fitter.GetFitCount(), fits + 3);
    { SCOPED_TRACE("board 2"); ExpectBoardInside(s.h, BelowTheHud(s)); }
    s.h.StepSeconds(0.6);
    // Three shapes came in a row, yet there are two loads and not six: one rebuild serves them
    // all, and the banner's width of 760 shows that it used the last shape.
    EXPECT_EQ(ads->GetCounters().loads, loads + 2) << "the ads are rebuilt for the new shape";
    EXPECT_EQ(AdsController::Instance()->GetBannerSize().width, 760);

    // The button turns the window wide, and the game does not turn twice.
    PressTurn(s);
    s.h.StepFrames(2);
    EXPECT_EQ(s.h.screen.GetRequests().back(), ScreenOrientation::LandscapeLeft);
    // The sides of the 760 x 1240 window change places, so the width is now 1240.
    EXPECT_EQ(s.h.screen.GetWidth(), 1240);
    EXPECT_TRUE(hud.landscapePanel->IsActiveSelf());
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 0));
    EXPECT_EQ(Count(s.h.application.GetLogLines(), "RotationGame"), 2);
    { SCOPED_TRACE("board 3"); ExpectBoardInside(s.h, BelowTheHud(s)); }

    // Drawn tall again, and back wide by hand.
    drawn(800, 1200);
    EXPECT_TRUE(hud.portraitPanel->IsActiveSelf());
    drawn(1200, 800);
    const platform::PixelRect wideFrame = hintAt(hud.findButton1);
    s.h.StepFrames(2);
    // A layout that caught up a frame late would move the button during the two extra frames, and
    // the rectangles would differ.
    EXPECT_EQ(hintAt(hud.findButton1), wideFrame) << "the first frame of the new shape has the HUD laid out for it";
    EXPECT_TRUE(hud.landscapePanel->IsActiveSelf());
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 0));
    EXPECT_EQ(s.TileAt({5, 5}).render->GetTransform().localEulerAngles, Vector3(0, 0, 0));
    // Four turns in all: drawn tall, turned wide by the button, drawn tall again and drawn wide
    // again. The two resizes within the tall shape added none.
    EXPECT_EQ(Count(s.h.application.GetLogLines(), "RotationGame"), 4);
    { SCOPED_TRACE("board 4"); ExpectBoardInside(s.h, BelowTheHud(s)); }
}

TEST(Orientation, TheOpenLevelTableIsLaidOutAgainForTheTurnedScreen) {
    GameTestScene s;  // the level select is up
    s.game.inGameScript->RotationGame();
    s.h.StepFrame();
    // The limit of 720 below makes sense once the screen has turned, so the test ends here if it
    // has not.
    ASSERT_EQ(s.h.screen.GetWidth(), 720);
    for (const int level : {1, 10, 11, 15, 150}) {
        SCOPED_TRACE(level);
        const platform::PixelRect r = s.game.selectLevelScript->GetLevelButton(level)
                                          ->GetGameObject()
                                          .GetComponent<platform::RectTransform>()
                                          ->GetScreenRect();
        // The left and right edges are checked and nothing else; how far down the table a button
        // lies is left open.
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.width, 720.0f);
    }
}

namespace {

// The backdrop, a plain quad, fills the camera's view: centred on it, turned
// with it and as large as it, however the camera now stands.
void ExpectBackdropFillsTheView(GameTestScene& s) {
    const platform::GameObject* backdrop = s.h.scene.Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    const platform::Camera& camera = *s.game.camera;
    const float o = camera.orthographicSize;
    const float a = camera.GetAspect(platform::GetScreenSize(s.h.scene));
    const platform::Transform& t = backdrop->transform;
    // The scale is in the quad's own axes, so width and height do not change places when the view
    // turns; the angle below covers that. A half-height of 5 at 1280 x 720 gives 17.78 by 10.
    EXPECT_FLOAT_EQ(t.localScale.x, 2.0f * o * a);
    EXPECT_FLOAT_EQ(t.localScale.y, 2.0f * o);
    EXPECT_FLOAT_EQ(t.localEulerAngles.z, camera.GetTransform().GetWorldRotationZ());
    // Only x and y are compared, since the backdrop need not share the camera's depth.
    EXPECT_FLOAT_EQ(t.GetPosition().x, camera.GetTransform().GetPosition().x);
    EXPECT_FLOAT_EQ(t.GetPosition().y, camera.GetTransform().GetPosition().y);
}

}  // namespace

TEST(Orientation, OnAScreenThatCannotTurnTheButtonTurnsTheViewInPlaceAndASecondPressTurnsItBack) {
    GameTestScene s;
    s.h.screen.SetCanTurn(false);  // a page in a browser on a wide screen
    // The stand-in art has no backdrop picture: a plain quad, fitted as the game fits its own.
    BgScale& bg = s.h.scene.CreateObject("Backdrop").AddComponent<BgScale>();
    bg.cam = s.game.camera;
    // The scene was built before this backdrop was added, so the test itself ties it to the
    // fitter; without the callback nothing here would refit it after a turn.
    s.game.holder->camScript->onFitted.push_back([&bg] { bg.Fit(); });
    s.StartLevel(1);
    s.h.StepFrames(2);
    const InGameScript& hud = *s.game.inGameScript;
    const platform::Transform& view = s.game.camera->GetTransform();
    ExpectBackdropFillsTheView(s);

    PressTurn(s);
    s.h.StepFrames(2);
    // The request is still made and recorded on a screen that cannot turn. What differs is that
    // the width stays at 1280 and the camera's angle alone makes the portrait view.
    EXPECT_EQ(s.h.screen.GetRequests().back(), ScreenOrientation::Portrait);
    EXPECT_EQ(s.h.screen.GetWidth(), 1280) << "the page keeps its shape";
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 90));
    EXPECT_TRUE(hud.portraitPanel->IsActiveSelf());
    {
        SCOPED_TRACE("turned in place");
        ExpectBackdropFillsTheView(s);
        // In this state the board is held to the safe area only; the room under the HUD is checked
        // again once the view has turned back.
        ExpectBoardInside(s.h, s.h.screen.GetSafeArea());
    }

    PressTurn(s);
    s.h.StepFrames(2);
    EXPECT_EQ(s.h.screen.GetRequests().back(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(view.localEulerAngles, Vector3(0, 0, 0));
    EXPECT_TRUE(hud.landscapePanel->IsActiveSelf());
    {
        SCOPED_TRACE("turned back");
        ExpectBackdropFillsTheView(s);
        ExpectBoardInside(s.h, BelowTheHud(s));
    }
}
