#include <gtest/gtest.h>

#include "platform/Scene.h"

using namespace pawpath::platform;

// Letter keys are seen for exactly the frame after they were queued, in
// either case, and nothing else is reported down with them.
TEST(InputKeys, LetterIsDownForOneFrameInEitherCase) {
    Scene scene;
    Input& input = scene.GetInput();
    input.QueueKey('H');
    input.QueueKey('?');  // not a letter: ignored, never reported
    scene.Step(1.0 / 60);
    EXPECT_TRUE(input.GetKeyDown('h'));
    EXPECT_TRUE(input.GetKeyDown('H'));
    EXPECT_FALSE(input.GetKeyDown('g'));
    EXPECT_FALSE(input.GetKeyDown('?'));
    EXPECT_FALSE(input.GetBackKeyDown());
    scene.Step(1.0 / 60);
    EXPECT_FALSE(input.GetKeyDown('h'));
}

// The keys of keyboard play, the Ctrl chords and the wheel are frame
// events like the letters: seen the frame after they were queued, then gone.
// A Ctrl chord is not its plain letter, or Ctrl+Z would also be Z.
TEST(InputKeys, PlayKeysChordsAndWheelAreOneFrameEvents) {
    Scene scene;
    Input& input = scene.GetInput();
    input.QueueKey(Key::BackTab);
    input.QueueKey(Key::Enter);
    input.QueueKey(Key::Right);
    input.QueueKey(Key::Right);  // two presses in one frame are two steps
    input.QueueKey('z', true);
    input.QueueWheel(1.0f);
    input.QueueWheel(2.0f);
    scene.Step(1.0 / 60);
    EXPECT_TRUE(input.GetKeyDown(Key::BackTab));
    EXPECT_TRUE(input.GetKeyDown(Key::Enter));
    EXPECT_FALSE(input.GetKeyDown(Key::Tab));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_EQ(input.GetKeyPresses(Key::Right), 2);
    EXPECT_EQ(input.GetKeyPresses(Key::Enter), 1);
    EXPECT_TRUE(input.GetCtrlKeyDown('Z'));
    EXPECT_FALSE(input.GetKeyDown('z'));
    EXPECT_FLOAT_EQ(input.GetWheel(), 3.0f);
    scene.Step(1.0 / 60);
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    EXPECT_EQ(input.GetKeyPresses(Key::Right), 0);
    EXPECT_FALSE(input.GetCtrlKeyDown('z'));
    EXPECT_EQ(input.GetWheel(), 0.0f);
}
