// A scene on the test backend: the headless services wired in, a clock the
// test steps, and taps, keys and the wheel injected as the device would.
#pragma once

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/math/Vector2.h"
#include "platform/headless/HeadlessApplicationService.h"
#include "platform/headless/HeadlessAudioService.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessImageService.h"
#include "platform/headless/HeadlessScreenService.h"
#include "platform/headless/MemoryPreferenceStore.h"
#include "platform/headless/TempFolder.h"

namespace pawpath::platform {

class HeadlessHarness {
public:
    // A fresh store in memory, and a fresh data folder removed afterwards.
    HeadlessHarness();
    // Uses `sharedPreferences` instead, so a second harness can play the next
    // start of the game on what the first one stored.
    explicit HeadlessHarness(PreferenceStore& sharedPreferences);
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    // One frame of the clock's frame time.
    void StepFrame();
    void StepFrames(int count);
    // Passes up to `most` frames in which nothing is due without stepping the
    // scene, as a window that sleeps would; the clock moves on with them.
    int SkipIdleFrames(int most);
    // As many whole frames as it takes for `seconds` to have passed; returns them.
    int StepSeconds(double seconds);

    // Pointer down in one frame and up at the same point in the next, so the
    // press and the click are both delivered.
    void Tap(Vector2 screenPoint);
    // A press that travels from `from` to `to` over `frames` frames of moves
    // before it is released.
    void Drag(Vector2 from, Vector2 to, int frames);
    // The back key goes down, for one frame.
    void PressBack();
    // A key goes down, for one frame, as the back key does.
    void PressKey(Key key);
    void PressLetter(char letter, bool ctrl = false);
    // The mouse moves to `at` and the wheel turns `notches` there (positive
    // away from the player), in one frame.
    void Wheel(Vector2 at, float notches);

    TempFolder dataFolder;
    HeadlessClock clock;
    HeadlessScreenService screen;
    HeadlessApplicationService application;
    HeadlessAudioService audio{clock, &application};
    HeadlessImageService images;
    MemoryPreferenceStore memoryPreferences;
    // Last, so that it goes first: components may still reach the services
    // while the scene tears down.
    Scene scene;

private:
    void Wire(PreferenceStore& preferences);
};

}  // namespace pawpath::platform
