// The shapes phones and tablets have, from a small old phone to a 4K
// screen, in English and Vietnamese, through every screen and panel. A tall
// shape is a window drawn tall after the game started wide: the game must
// lay itself out for it as a turn does, without a restart.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlTextCache.h"
#include "ScreenLayoutCheck.h"
#include "SdlTestSupport.h"

namespace pawpath {
namespace {

using screencheck::Describe;
using screencheck::ScreenLayoutCheck;
using screencheck::Shape;

// At the desktop's density: 44 points are 44 pixels, so a small screen
// has to make its buttons bigger than the reference layout draws them.
const Shape kPhonesAndTablets[] = {
    {480, 320, 160, {}, false},   {320, 480, 160, {}, false},   {640, 360, 160, {}, false},
    {800, 480, 160, {}, false},   {1280, 720, 160, {}, false},  {720, 1280, 160, {}, false},
    {1024, 768, 160, {}, false},  {768, 1024, 160, {}, false},  {2048, 1536, 160, {}, false},
    {2340, 1080, 160, {}, false}, {1080, 2340, 160, {}, false}, {2560, 1600, 160, {}, false},
    {1600, 2560, 160, {}, false}, {3840, 2160, 160, {}, false},
};

TEST(ScreenShapes, EveryScreenReadsWellAtEveryPhoneAndTabletShape) {
    platform::SdlTextCache font(platform::testing::kTestFont);
    ASSERT_TRUE(font.IsUsable());
    for (const Shape& shape : kPhonesAndTablets) {
        for (const std::string language : {"en", "vi"}) {
            SCOPED_TRACE(Describe(shape, language));
            ScreenLayoutCheck check(shape, language, font);
            check.RunAll();
            EXPECT_GT(check.controls, 0);
            EXPECT_GT(check.texts, 0);
        }
    }
}

}  // namespace
}  // namespace pawpath
