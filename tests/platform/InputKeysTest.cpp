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
