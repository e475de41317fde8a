// The engine's frame costs that the game leans on: many waiting routines
// (tile slides, tweens, timers), many objects with a per-frame hook, and a
// burst of sprites that all move every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/Scene.h"

using namespace pawpath::platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Host : Component {};

struct EmptyUpdate : Component {
    void Update() override {}
};

Routine WaitEveryFrame(long& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

// One frame in which every one of the routines wakes from a one-frame wait.
void BM_FrameResumingWaitingRoutines(benchmark::State& state) {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    long resumes = 0;
    for (int i = 0; i < state.range(0); ++i) host.StartCoroutine(WaitEveryFrame(resumes));
    scene.Step(kFrame);
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    benchmark::DoNotOptimize(resumes);
    if (resumes != static_cast<long>(state.range(0)) * static_cast<long>(state.iterations() + 1)) {
        state.SkipWithError("not every routine was resumed every frame");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameResumingWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One frame of a scene whose objects all have an Update that does nothing:
// the fixed cost of the frame loop itself.
void BM_FrameOfObjectsWithEmptyUpdate(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("object").AddComponent<EmptyUpdate>();
    scene.Step(kFrame);
    for (auto _ : state) {
        scene.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjectsWithEmptyUpdate)->Arg(300)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A burst piece drifting and turning, as the clear effect throws them.
struct Drift : Component {
    Vector3 velocity;
    void Update() override {
        GetTransform().localPosition += velocity * GetTime().deltaTime;
        GetTransform().localEulerAngles.z += 90.0f * GetTime().deltaTime;
    }
};

// One frame of 2,000 sprites that all move: the scene's step and the draw
// list brought up to date, as a drawn frame needs it.
void BM_FrameOfMovingSprites(benchmark::State& state) {
    Scene scene;
    GameObject& cam = scene.CreateObject("Camera");
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();
    auto texture = std::make_shared<Texture>(PixelImage(16, 16, Color::White()));
    const Sprite piece = Sprite::Whole(texture);
    GameObject& burst = scene.CreateObject("Burst");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = scene.CreateObject("Piece", &burst);
        o.transform.localPosition = {static_cast<float>(i % 50) * 0.2f - 5.0f, static_cast<float>(i / 50) * 0.2f - 4.0f, 0};
        o.AddComponent<SpriteRenderer>().sprite = piece;
        o.AddComponent<Drift>().velocity = {0.01f * static_cast<float>(i % 7), -0.02f, 0};
    }
    DrawList list;
    scene.Step(kFrame);
    list.Build(scene, {1280, 720});
    for (auto _ : state) {
        scene.Step(kFrame);
        list.Build(scene, {1280, 720});
        benchmark::DoNotOptimize(list.Sprites().data());
    }
    if (list.Sprites().size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("not every piece is drawn");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfMovingSprites)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
