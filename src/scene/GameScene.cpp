#include "scene/GameScene.h"

#include "board/CuberCreater.h"
#include "board/GameDefine.h"
#include "board/QuadUV.h"
#include "board/TilePrefab.h"
#include "effects/BoomPrefab.h"
#include "effects/TypeWater.h"
#include "effects/UIShaker.h"
#include "flow/language/LanguageSetup.h"
#include "flow/MainCanvas.h"
#include "flow/MainObjControl.h"
#include "flow/MainPlayFlow.h"
#include "flow/MainState.h"
#include "flow/screens/InGameScript.h"
#include "flow/screens/ListenBackButton.h"
#include "flow/screens/SelectLevelScript.h"
#include "flow/screens/WinScript.h"
#include "persistence/Settings.h"
#include "persistence/Statistics.h"
#include "platform/system/ApplicationService.h"
#include "keyboard/BoardCursor.h"
#include "scene/interface/GameInterface.h"
#include "keyboard/KeyboardPlay.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/Scene.h"
#include "platform/system/ScreenSize.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/AutoSelect.h"
#include "rules/FaceCrt.h"
#include "rules/LineControl.h"
#include "rules/TypeAction.h"
#include "scene/interface/AdsAssembly.h"
#include "scene/interface/ExtrasInterface.h"
#include "scene/interface/FeedbackInterface.h"
#include "services/AdsController.h"
#include "services/MainAudio.h"
#include "flow/BackgroundMusic.h"

namespace pawpath {

using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

namespace {

Sprite Rescaled(Sprite sprite, float factor) {
    sprite.pixelsPerUnit *= factor;
    return sprite;
}

// A card's width in its sheet's own world units; 1 with the stand-in art.
float CardLocalWidth(const GameAssets& assets) {
    return assets.card.IsValid() ? assets.card.WorldSize().x : 1.0f;
}

GameObject& MakeMarker(platform::Scene& scene, GameObject& parent, const char* name, const Sprite& look,
                       platform::Color tint, int sortingOrder) {
    GameObject& marker = scene.CreateObject(name, &parent);
    // Markers are drawn at the tiles' own scale so their art fits the cards.
    marker.transform.localScale = {GameDefine::tileNormalScale, GameDefine::tileNormalScale, 1.0f};
    marker.transform.SetPosition(FaceCrt::hiddenPosition);
    auto& renderer = marker.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = look;
    renderer.color = tint;
    renderer.sortingOrder = sortingOrder;
    return marker;
}

// The rooms below the flow never include it: each asks through what is
// wired here, so the tile's tap, the cleared board, the wave's taps, the
// auto-play and the ads reach the flow without knowing it.
void WireUpwardCalls(GameScene& game) {
    game.playFlow = &game.mainCanvas->GetGameObject().AddComponent<MainPlayFlow>();
    game.cubeCreater->rules = game.typeAction;
    game.typeAction->typeAction = game.typeAction;
    game.typeAction->faceCrt = game.faceCrt;
    game.typeAction->lineCtr = game.lineCtr;
    game.typeAction->flow = game.playFlow;
    if (game.autoSelect) game.autoSelect->flow = game.playFlow;
    if (TypeWater* wave = game.typeWater) {
        wave->cubeCreater = game.cubeCreater;
        wave->setAllowButton = [](bool allow) { MainState::allowButton = allow; };
        const TypeAction* rules = game.typeAction;
        const PlayFlow* flow = game.playFlow;
        wave->isLevelInPlay = [rules, flow] { return flow->IsPlaying() && !rules->isGameOver; };
        wave->isBoardCovered = [] {
            const MainCanvas* canvas = MainCanvas::Main();
            return canvas && canvas->IsCovered();
        };
    }
}

void WireAds() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->isLevelUnderWay = [] { return MainState::state == MainState::State::Ingame; };
    }
}

void MakeCamera(GameScene& game, const GameAssets& assets, const GameTuning& tuning) {
    platform::Scene& scene = *game.scene;
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform.localPosition = tuning.cameraPosition;
    game.camera = &cameraObject.AddComponent<platform::Camera>();
    game.camera->orthographicSize = tuning.cameraHalfHeight;
    game.camera->backgroundColor = tuning.cameraBackground;

    if (assets.backdrop.IsValid()) {
        // Covers the camera's view; a wider screen shows more copies of the
        // picture at the sides instead of a bare strip.
        QuadUV::MakeBackdrop(scene, assets.backdrop, {tuning.cameraPosition.x, tuning.cameraPosition.y, 0.0f},
                             2.0f * tuning.cameraHalfHeight, tuning.backdropSortingOrder);
    }
}

// Scenes made one after another in one process (the tests) must not
// inherit the last one's state or store.
void ForgetTheLastScene(platform::Scene& scene) {
    MainState::state = MainState::State::Home;
    MainState::allowButton = false;
    platform::ApplicationService* application = scene.services.application;
    Settings::Bind(scene.services.preferences, [application](const std::string& line) {
        if (application) application->Log(line);
    });
    Statistics::Forget();
}

void MakeHoldersAndAudio(GameScene& game, const GameAssets& assets, const GameTuning& tuning, int startLevel) {
    platform::Scene& scene = *game.scene;
    game.holder = &scene.CreateObject("MainObjControl").AddComponent<MainObjControl>();
    // Before any screen writes a word, so every text starts in the chosen language.
    game.languageSetup = &LanguageSetup::Create(scene, tuning.language);
    game.mainCanvas = &scene.CreateObject("MainCanvas").AddComponent<MainCanvas>();
    game.mainCanvas->startLevel = startLevel;

    // The sound list is set before the player wakes: it makes its sources then.
    GameObject& audioObject = scene.CreateObject("MainAudio");
    audioObject.SetActive(false);
    game.audio = &audioObject.AddComponent<MainAudio>();
    for (std::size_t k = 0; k < assets.clips.size(); ++k) {
        if (assets.clips[k]) game.audio->listInputAudio.push_back({static_cast<TypeAudio>(k), assets.clips[k]});
    }
    if (assets.tickClip) game.audio->listInputAudio.push_back({TypeAudio::SoundTick, assets.tickClip});
    audioObject.SetActive(true);
    audioObject.AddComponent<BackgroundMusic>();
}

// The board builder with its tile template, and the rules object. The
// sheets' pixels are resized by `factor` so a card is cardWorldWidth wide on
// the board at the tiles' rest scale.
void MakeBoardAndRules(GameScene& game, const GameAssets& assets, const GameTuning& tuning, float factor) {
    platform::Scene& scene = *game.scene;
    const float cardLocalWidth = CardLocalWidth(assets);
    TilePrefab prefab;
    prefab.card = Rescaled(assets.card, factor);
    const float ppu = prefab.card.pixelsPerUnit;
    prefab.faceSize = {assets.cardFace.width / ppu, assets.cardFace.height / ppu};
    if (!assets.card.IsValid()) prefab.faceSize = {cardLocalWidth, cardLocalWidth};
    prefab.speedMove = tuning.speedMove;
    prefab.waiterTimeToMove = tuning.waiterTimeToMove;

    // The board stands at the world origin, unturned and unscaled: cell
    // positions serve both as positions under the board and in the world.
    game.board = &scene.CreateObject("Board");
    game.cubeCreater = &game.board->AddComponent<CuberCreater>();
    game.cubeCreater->tilePrefabs = [prefab](platform::Scene& s, GameObject* parent) -> GameObject& {
        GameObject& tile = prefab.Make(s, parent);
        // Still until a refused pair asks it to shake.
        tile.AddComponent<UIShaker>(false);
        return tile;
    };
    game.cubeCreater->disX = tuning.disX;
    game.cubeCreater->disY = tuning.disY;
    for (const Sprite& icon : assets.tileIcons) game.cubeCreater->listTileIcon.push_back(Rescaled(icon, factor));

    game.typeAction = &scene.CreateObject("Rules").AddComponent<TypeAction>();
    game.typeAction->cuberCreater = game.cubeCreater;
    game.typeAction->rectView = tuning.rectView;
}

// The selection and hint markers, the keyboard's cell and the path line;
// pictures and markers keep their size relative to the card.
void MakeMarkersAndLine(GameScene& game, const GameAssets& assets, const GameTuning& tuning, float factor) {
    platform::Scene& scene = *game.scene;
    GameObject& markers = scene.CreateObject("FaceCrt");
    game.faceCrt = &markers.AddComponent<FaceCrt>();
    const Sprite select = Rescaled(assets.selectMarker, factor);
    const Sprite hint = Rescaled(assets.hintMarker, factor);
    game.faceCrt->find1 = &MakeMarker(scene, markers, "find1", hint, tuning.hintMarkerTint, tuning.hintMarkerSortingOrder);
    game.faceCrt->find2 = &MakeMarker(scene, markers, "find2", hint, tuning.hintMarkerTint, tuning.hintMarkerSortingOrder);
    game.faceCrt->select1 =
        &MakeMarker(scene, markers, "select1", select, tuning.selectMarkerTint, tuning.selectMarkerSortingOrder);
    game.faceCrt->select2 =
        &MakeMarker(scene, markers, "select2", select, tuning.selectMarkerTint, tuning.selectMarkerSortingOrder);

    // The keyboard's cell, over the selection so both show on one tile.
    game.boardCursor = &markers.AddComponent<BoardCursor>();
    game.boardCursor->camera = game.camera;
    game.boardCursor->marker = &MakeMarker(scene, markers, "cursor", Rescaled(assets.cursorMarker, factor),
                                           platform::Color::White(), tuning.selectMarkerSortingOrder + 1);
    game.boardCursor->marker->SetActive(false);
    for (GameObject* ring : {game.faceCrt->find1, game.faceCrt->find2, game.faceCrt->select1, game.faceCrt->select2,
                             game.boardCursor->marker}) {
        game.cubeCreater->TurnAlong(*ring);
    }

    GameObject& lineObject = scene.CreateObject("PathLine");
    game.lineCtr = &lineObject.AddComponent<LineControl>();
    auto& line = lineObject.AddComponent<platform::LineRenderer>();
    line.startWidth = tuning.lineWidth;
    line.endWidth = tuning.lineWidth;
    line.color = tuning.lineColor;
    line.sortingOrder = tuning.lineSortingOrder;
    line.enabled = false;
    game.lineCtr->line = &line;
}

// The screens and panels, the back key and keyboard play.
void MakeInterface(GameScene& game, const GameAssets& assets, const GameTuning& tuning) {
    platform::Scene& scene = *game.scene;
    const GameInterface ui = GameInterface::Build(scene, assets, tuning, *game.languageSetup);
    game.inGameScript = ui.inGameScript;
    game.winScript = ui.winScript;
    game.lostScript = ui.lostScript;
    game.pauseScript = ui.pauseScript;
    game.selectLevelScript = ui.selectLevelScript;
    game.barScript = ui.barScript;
    game.keyboardFocus = ui.keyboardFocus;
    const ExtrasInterface extras = ExtrasInterface::Build(game, assets);
    game.relaxedMode = extras.relaxedMode;
    game.undoButton = extras.undoButton;
    game.statisticsPanel = extras.statisticsPanel;
    FeedbackInterface::Build(game, assets);
    scene.CreateObject("ListenBackButton").AddComponent<ListenBackButton>();
    auto& keys = scene.CreateObject("KeyboardPlay").AddComponent<KeyboardPlay>();
    keys.focus = game.keyboardFocus;
    keys.cursor = game.boardCursor;
    keys.hud = game.inGameScript;
}

// The tile wave and the auto-play, when the tuning asks for them.
void MakeWaveAndAutoPlay(GameScene& game, const GameTuning& tuning) {
    platform::Scene& scene = *game.scene;
    if (tuning.tileWave) {
        game.typeWater = &scene.CreateObject("TypeWater").AddComponent<TypeWater>();
        game.typeWater->depthHalving = tuning.waveDepthHalving;
        game.typeWater->nearestScale = tuning.waveNearestScale;
    }
    if (tuning.autoPlay.present) {
        game.autoSelect = &scene.CreateObject("AutoSelect").AddComponent<AutoSelect>();
        game.autoSelect->gp = game.typeAction;
        game.autoSelect->cc = game.cubeCreater;
        game.autoSelect->delayFind_Press = tuning.autoPlay.delayFind_Press;
        game.autoSelect->delayNext = tuning.autoPlay.delayNext;
        game.autoSelect->waitGameOver = tuning.autoPlay.waitGameOver;
        game.autoSelect->timeScale = tuning.autoPlay.timeScale;
    }
}

void WireHolders(GameScene& game) {
    game.holder->cubeCreater = game.cubeCreater;
    game.holder->faceCrt = game.faceCrt;
    game.holder->barScript = game.barScript;
    game.holder->languageSetup = game.languageSetup;
    game.holder->typeAction = game.typeAction;
    game.holder->lineCtr = game.lineCtr;
    game.holder->typeWater = game.typeWater;
    game.mainCanvas->inGameScript = game.inGameScript;
    game.mainCanvas->winScript = game.winScript;
    game.mainCanvas->lostScript = game.lostScript;
    game.mainCanvas->pauseScript = game.pauseScript;
    game.mainCanvas->selectLevelScript = game.selectLevelScript;
}

}  // namespace

GameScene GameScene::Build(platform::Scene& scene, const GameAssets& assets, const GameTuning& tuning,
                           int startLevel) {
    GameScene game;
    game.scene = &scene;
    MakeCamera(game, assets, tuning);
    ForgetTheLastScene(scene);
    MakeHoldersAndAudio(game, assets, tuning, startLevel);
    const float factor = CardLocalWidth(assets) * GameDefine::tileNormalScale / tuning.cardWorldWidth;
    MakeBoardAndRules(game, assets, tuning, factor);
    MakeMarkersAndLine(game, assets, tuning, factor);
    MakeInterface(game, assets, tuning);
    MakeWaveAndAutoPlay(game, tuning);
    BoomPrefab{}.MakePool(scene);
    WireHolders(game);
    WireUpwardCalls(game);

    // The tiles are made now rather than on the first frame, so the camera
    // fit can measure the board they cover; the start-up then finds them made.
    game.cubeCreater->CreateTile();
    AdsAssembly::Build(game, assets);
    WireAds();
    return game;
}

void GameScene::StartLevel(int level) {
    if (!mainCanvas->HasStartedUp()) {
        mainCanvas->startLevel = level;
        mainCanvas->StartUp();
        return;
    }
    mainCanvas->Reset(false, false);
    selectLevelScript->StartPlayLevel(level, false);
}

void GameScene::AskHint() { inGameScript->Find(); }

Vector2 GameScene::CellToScreen(const Vec2& cell) const {
    return camera->WorldToScreen(Vector3(typeAction->ScreenPos(cell), 0.0f), platform::GetScreenSize(*scene));
}

}  // namespace pawpath
