#include "support/GameMonkey.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "board/Tile.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/LostScript.h"
#include "flow/MainState.h"
#include "flow/screens/PauseScript.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/system/ScreenOrientation.h"
#include "platform/localads/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rules/TypeAction.h"
#include "support/HangWatch.h"

namespace pawpath {

namespace {

// Screens of phones and desktop windows, both ways up.
constexpr std::array<std::pair<int, int>, 8> kScreens{{
    {1280, 720}, {720, 1280}, {1920, 1080}, {1080, 2400}, {2400, 1080}, {800, 600}, {640, 360}, {1024, 1366},
}};

}  // namespace

GameMonkey::GameMonkey(std::uint64_t seed, const GameTuning& tuning) : source(seed), seed(seed), tuning(tuning) {
    game = std::make_unique<WholeGame>(dataFolder.Path(), seed, false, tuning);
}

int GameMonkey::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(source); }

double GameMonkey::GetGameSeconds() const {
    return static_cast<double>(framesBefore + game->framesStepped) * game->h->clock.GetFrameSeconds();
}

bool GameMonkey::Run(double gameSeconds) {
    while (fault.empty() && GetGameSeconds() < gameSeconds) {
        const bool wonBefore = game->game.winScript->IsShown();
        const bool lostBefore = game->game.lostScript->IsShown();
        Act();
        if (game->Failed()) break;
        if (afterAction) afterAction(*game);
        Settle(Uniform(1, 30));
        if (game->Failed()) break;
        if (!wonBefore && game->game.winScript->IsShown()) ++tally.levelsWon;
        if (!lostBefore && game->game.lostScript->IsShown()) ++tally.levelsLost;
        // The quit question's yes closes the application: the player starts it again.
        if (game->h->application.GetQuitRequests() > 0) Restart();
    }
    if (game->Failed() && fault.empty()) {
        fault = "start " + std::to_string(tally.restarts + 1) + ", " + game->GetFault() + "\nlast actions:";
        for (const std::string& action : trail) fault += "\n  " + action;
    }
    tally.frames = framesBefore + game->framesStepped;
    tally.checks = checksBefore + game->checksMade;
    return fault.empty();
}

void GameMonkey::Settle(int frames) { game->Frames(frames); }

void GameMonkey::Note(const std::string& action) {
    trail.push_back("frame " + std::to_string(game->framesStepped) + ": " + action);
    HangWatch::Doing("monkey, " + action);
    if (trail.size() > 16) trail.pop_front();
}

void GameMonkey::Act() {
    // Out of a thousand. The hint pair is frequent enough for levels to end
    // between restarts, which come every few minutes of play.
    const int roll = Uniform(0, 999);
    if (roll < 220) return TapTile();
    if (roll < 470) return PlayPair();
    if (roll < 600) return TapAnywhere();
    if (roll < 780) return TapButton();
    if (roll < 830) return TapAd();
    if (roll < 890) {
        // The hint key most of all, since it is the one letter the game knows.
        const char letter = Uniform(0, 2) == 0 ? 'h' : static_cast<char>('a' + Uniform(0, 25));
        Note(std::string("key ") + letter);
        game->h->scene.GetInput().QueueKey(letter);
        ++tally.keys;
        return;
    }
    if (roll < 930) {
        Note("back key");
        game->h->scene.GetInput().QueueBackKey();
        ++tally.backKeys;
        return;
    }
    if (roll < 960) return Resize();
    if (roll < 997) {
        focusLost = !focusLost;
        Note(focusLost ? "focus lost" : "focus back");
        game->h->scene.SendApplicationFocus(!focusLost);
        game->h->scene.SendApplicationPause(focusLost);
        ++tally.focusChanges;
        return;
    }
    Restart();
}

void GameMonkey::TapAnywhere() {
    const auto& screen = game->h->screen;
    ++tally.taps;
    const platform::Vector2 p{static_cast<float>(Uniform(0, screen.GetWidth() - 1)),
                              static_cast<float>(Uniform(0, screen.GetHeight() - 1))};
    Note("tap at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    game->Tap(p);
}

void GameMonkey::TapTile() {
    ++tally.taps;
    const Vec2 cell(Uniform(1, 16), Uniform(1, 9));
    Note("tap on cell " + cell.Print());
    game->TapCell(cell);
}

void GameMonkey::TapButton() {
    // On the level select screen a player mostly picks an open level.
    SelectLevelScript& select = *game->game.selectLevelScript;
    if (select.IsShown() && Uniform(0, 1) == 0) {
        const int level = Uniform(1, std::max(1, game->store.GetInt("maxlevel", 1)));
        if (const platform::Button* button = select.GetLevelButton(level)) {
            // The table scrolls: a player brings the level into view first.
            select.ScrollToLevel(level);
            Note("level button " + std::to_string(level));
            ++tally.taps;
            game->Click(button->GetGameObject());
            return;
        }
    }
    std::vector<const platform::GameObject*> buttons;
    for (const auto& object : game->h->scene.GetObjects()) {
        if (object->IsActiveInHierarchy() && object->GetComponent<platform::Button>()) buttons.push_back(object.get());
    }
    if (buttons.empty()) return TapAnywhere();
    ++tally.taps;
    const platform::GameObject& button = *buttons[static_cast<std::size_t>(Uniform(0, static_cast<int>(buttons.size()) - 1))];
    Note("button " + (button.GetParent() ? button.GetParent()->name + "/" : std::string()) + button.name);
    game->Click(button);
}

void GameMonkey::TapAd() {
    const platform::LocalAdService& ads = *game->ads;
    platform::PixelRect r{};
    if (ads.IsInterstitialOnScreen()) {
        r = ads.GetCloseButtonScreenRect();
    } else if (ads.IsBannerOnScreen()) {
        r = ads.GetBannerScreenRect();
    } else {
        return TapAnywhere();
    }
    ++tally.taps;
    Note(ads.IsInterstitialOnScreen() ? "interstitial's close button" : "banner");
    game->Tap({r.x + r.width * static_cast<float>(Uniform(1, 9)) / 10.0f,
               r.y + r.height * static_cast<float>(Uniform(1, 9)) / 10.0f});
}

void GameMonkey::PlayPair() {
    TypeAction& rules = *game->game.typeAction;
    if (MainState::state != MainState::State::Ingame || rules.isGameOver || !rules.IsAllTileStop()) return TapTile();
    // A player who means to play a pair first backs out of the pause or the
    // question covering the board; taps under them never reach a tile, and
    // the other actions open them so often that play would rarely run.
    const InGameScript& hud = *game->game.inGameScript;
    if (game->game.pauseScript->IsShown() || hud.IsAskPanelShown() || hud.IsAskQuitShown()) {
        Note("back key, to play");
        game->h->scene.GetInput().QueueBackKey();
        ++tally.backKeys;
        if (!game->Frame()) return;
    }
    if (!MainState::allowButton || rules.isPause || !rules.IsAllTileStop()) return TapTile();
    if (!rules.CheckIsAvailable() || !rules.HINT_POS0 || !rules.HINT_POS1) return TapTile();
    const Vec2 first = *rules.HINT_POS0;
    const Vec2 second = *rules.HINT_POS1;
    if (rules.pos1 && *rules.pos1 != first && !game->TapCell(*rules.pos1)) return;
    if (!rules.pos1 && !game->TapCell(first)) return;
    tally.taps += 2;
    Note("hint pair " + first.Print() + " " + second.Print());
    // Counted only once its tiles are on their way out: a pair whose taps
    // missed or were refused was not played.
    Tile* const secondTile = rules.TileAt(second);
    const bool selected = rules.pos1 && *rules.pos1 == first;
    if (!game->TapCell(second)) return;
    if (selected && secondTile && secondTile->isDie()) ++tally.pairsPlayed;
}

void GameMonkey::Resize() {
    auto& screen = game->h->screen;
    int width = screen.GetWidth();
    int height = screen.GetHeight();
    if (Uniform(0, 1) == 0) {
        std::swap(width, height);  // the phone turned
    } else {
        std::tie(width, height) = kScreens[static_cast<std::size_t>(Uniform(0, static_cast<int>(kScreens.size()) - 1))];
    }
    Note("screen " + std::to_string(width) + "x" + std::to_string(height));
    screen.SetSize(width, height);
    screen.SetOrientation(width >= height ? platform::ScreenOrientation::LandscapeLeft
                                          : platform::ScreenOrientation::Portrait);
    ++tally.resizes;
}

void GameMonkey::Restart() {
    game->Close();
    framesBefore += game->framesStepped;
    checksBefore += game->checksMade;
    ++tally.restarts;
    focusLost = false;
    // The old scene goes before the new one is made: the holders are scene-wide.
    game.reset();
    game = std::make_unique<WholeGame>(dataFolder.Path(), seed + static_cast<std::uint64_t>(tally.restarts), false, tuning);
    trail.clear();
    Note("closed and started again");
}

}  // namespace pawpath
