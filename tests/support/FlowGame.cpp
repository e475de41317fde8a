/*
 * Starts the whole game on placeholder assets and drives it through taps on the headless screen.
 * Both constructors fix the screen size and the random seed, build the scene and step one frame,
 * so the game is already running when a test gets it.
 */
#include "support/FlowGame.h"

#include "flow/screens/SelectLevelScript.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scene/assets/GameAssetLoader.h"

namespace pawpath {

FlowGame::FlowGame(platform::PreferenceStore& store, const GameTuning& tuning, std::uint64_t seed)
    : h(std::make_unique<platform::HeadlessHarness>(store)) {
    h->screen.SetSize(1280, 720);
    h->scene.random.Seed(seed);
    game = GameScene::Build(h->scene, GameAssetLoader::MakePlaceholders(&h->audio), tuning);
    h->StepFrame();
}

FlowGame::FlowGame(platform::PreferenceStore& store, const std::map<std::string, platform::Sprite>& interfaceSprites)
    : h(std::make_unique<platform::HeadlessHarness>(store)) {
    h->screen.SetSize(1280, 720);
    h->scene.random.Seed(3);
    GameAssets assets = GameAssetLoader::MakePlaceholders(&h->audio);
    // Only the sprite of the named entry is replaced, and before Build receives the assets.
    for (const auto& [name, sprite] : interfaceSprites) assets.ui[name].sprite = sprite;
    game = GameScene::Build(h->scene, assets, TuningWithoutWave());
    h->StepFrame();
}

void FlowGame::Click(const platform::GameObject& object) {
    // The object needs a RectTransform; its rectangle is read at the moment of the click, so it
    // follows the current layout.
    const platform::PixelRect r = object.GetComponent<platform::RectTransform>()->GetScreenRect();
    h->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void FlowGame::PressLevel(int level) {
    // The level must have a button, as the result is used without a null check.
    Click(game.selectLevelScript->GetLevelButton(level)->GetGameObject());
    h->StepSeconds(0.3);
}

int FlowGame::SoundCount(const std::string& clip) const {
    int n = 0;
    for (const auto& played : h->audio.GetPlayed()) n += played.clipName == clip ? 1 : 0;
    return n;
}

}  // namespace pawpath
