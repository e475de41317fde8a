// A scene with the holder, the board builder and the rules object wired as
// the game wires them, for tests and benchmarks of the board and the rules.
#pragma once

#include <cstdint>

#include "board/CuberCreater.h"
#include "flow/MainObjControl.h"
#include "flow/MainPlayFlow.h"
#include "platform/Scene.h"
#include "rules/TypeAction.h"

namespace pawpath {

struct BoardTestScene {
    // With tiles, the 144 tile objects are made and level 1 is dealt, as at
    // start-up; without, only the sizes exist, which is all a path search needs.
    explicit BoardTestScene(std::uint64_t seed, bool withTiles = true, float disX = 1.0f, float disY = 1.0f) {
        scene.random.Seed(seed);
        holder = &scene.CreateObject("MainObjControl").AddComponent<MainObjControl>();
        board = &scene.CreateObject("Board").AddComponent<CuberCreater>();
        rules = &scene.CreateObject("Rules").AddComponent<TypeAction>();
        holder->cubeCreater = board;
        holder->typeAction = rules;
        rules->cuberCreater = board;
        // Wired as the game scene wires them.
        board->rules = rules;
        rules->typeAction = rules;
        rules->flow = &holder->GetGameObject().AddComponent<MainPlayFlow>();
        board->disX = disX;
        board->disY = disY;
        if (withTiles) board->CreateTile();
        rules->PreLoad();
        rules->Reset();
    }

    platform::Scene scene;
    MainObjControl* holder = nullptr;
    CuberCreater* board = nullptr;
    TypeAction* rules = nullptr;
};

}  // namespace pawpath
