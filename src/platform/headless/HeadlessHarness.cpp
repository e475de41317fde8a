/*
 * Joins a scene to the headless services and drives it frame by frame. StepFrame moves the clock
 * and the scene together; the input methods queue their events first and then call it.
 * SkipIdleFrames moves the clock without stepping the scene.
 */
#include "platform/headless/HeadlessHarness.h"

#include <algorithm>
#include <cmath>

namespace pawpath::platform {

HeadlessHarness::HeadlessHarness() : dataFolder("pawpath-data") { Wire(memoryPreferences); }

HeadlessHarness::HeadlessHarness(PreferenceStore& sharedPreferences) : dataFolder("pawpath-data") {
    Wire(sharedPreferences);
}

void HeadlessHarness::Wire(PreferenceStore& preferences) {
    application.dataPath = dataFolder.Path();
    // The scene gets plain addresses, so a shared store must outlive this harness.
    scene.services.preferences = &preferences;
    scene.services.audio = &audio;
    scene.services.screen = &screen;
    scene.services.application = &application;
    scene.services.images = &images;
    // The ad service's local stand-in is not part of the test backend yet.
    scene.services.ads = nullptr;
}

void HeadlessHarness::StepFrame() { scene.Step(clock.Advance()); }

int HeadlessHarness::SkipIdleFrames(int most) {
    const int passed = scene.SkipIdleFrames(most, clock.GetFrameSeconds());
    // Added one frame at a time, so that the clock rounds just as it would when stepped.
    for (int i = 0; i < passed; ++i) clock.Advance();
    return passed;
}

void HeadlessHarness::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

int HeadlessHarness::StepSeconds(double seconds) {
    // The slack keeps a whole number of frames (1 s of sixtieths) from
    // rounding up to one frame more.
    const int frames = std::max(0, static_cast<int>(std::ceil(seconds / clock.GetFrameSeconds() - 1e-9)));
    // At sixtieths, 0.11 s is 6.6 frames and so steps 7; a negative time steps none.
    StepFrames(frames);
    return frames;
}

void HeadlessHarness::Tap(Vector2 screenPoint) {
    scene.GetInput().QueuePointer(PointerPhase::Down, screenPoint);
    StepFrame();
    scene.GetInput().QueuePointer(PointerPhase::Up, screenPoint);
    StepFrame();
}

void HeadlessHarness::Drag(Vector2 from, Vector2 to, int frames) {
    // At least one move, which also keeps the division below from dividing by zero. With the press
    // and the release, a drag takes frames + 2 frames.
    frames = std::max(1, frames);
    scene.GetInput().QueuePointer(PointerPhase::Down, from);
    StepFrame();
    for (int i = 1; i <= frames; ++i) {
        scene.GetInput().QueuePointer(PointerPhase::Move, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
        StepFrame();
    }
    scene.GetInput().QueuePointer(PointerPhase::Up, to);
    StepFrame();
}

void HeadlessHarness::PressBack() {
    scene.GetInput().QueueBackKey();
    StepFrame();
}

void HeadlessHarness::PressKey(Key key) {
    scene.GetInput().QueueKey(key);
    StepFrame();
}

void HeadlessHarness::PressLetter(char letter, bool ctrl) {
    scene.GetInput().QueueKey(letter, ctrl);
    StepFrame();
}

void HeadlessHarness::Wheel(Vector2 at, float notches) {
    // The move is queued before the wheel, so that the pointer is already at the place where the
    // wheel turns.
    scene.GetInput().QueuePointer(PointerPhase::Move, at);
    scene.GetInput().QueueWheel(notches);
    StepFrame();
}

}  // namespace pawpath::platform
