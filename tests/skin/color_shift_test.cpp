/*
 * Checks the skin colour helpers on fixed colours. ChangeHue takes the offset first and turns a
 * colour around the hue wheel. ChangeSaturation takes the colour first and moves it toward or away
 * from grey by a signed amount.
 */
#include <gtest/gtest.h>

#include "skin/color/color_shift.h"

using namespace skin;

TEST(ChangeHue, TurnsAroundTheColourWheel)
{
    struct Case {
        int offset;
        gfx::Color in, out;
    };
    const Case cases[] = {
        {120, gfx::rgb(255, 0, 0), gfx::rgb(0, 255, 0)},
        {240, gfx::rgb(255, 0, 0), gfx::rgb(0, 0, 255)},
        {-120, gfx::rgb(255, 0, 0), gfx::rgb(0, 0, 255)},   // negative turns go round the wheel too
        {0, gfx::rgb(200, 100, 50), gfx::rgb(200, 100, 50)},
        {60, gfx::rgb(255, 0, 0), gfx::rgb(255, 255, 0)},
        {90, gfx::rgb(128, 128, 128), gfx::rgb(128, 128, 128)},  // grey has no hue
        {90, 0, 0},
    };
    // Grey and black have no hue, so any turn leaves them as they are.
    for (const Case& c : cases) EXPECT_EQ(ChangeHue(c.offset, c.in), c.out) << c.offset << " " << std::hex << c.in;
}

TEST(ChangeSaturation, MovesTowardsOrAwayFromGrey)
{
    EXPECT_EQ(ChangeSaturation(gfx::rgb(200, 100, 0), 0), gfx::rgb(200, 100, 0));
    // At 100 every channel reaches 100, which is 200 and 0's midpoint. At 50 each goes halfway
    // there. At -100 the distance doubles: 200 becomes 300, clamped to 255, and 0 becomes -100,
    // clamped to 0.
    EXPECT_EQ(ChangeSaturation(gfx::rgb(200, 100, 0), 100), gfx::rgb(100, 100, 100));
    EXPECT_EQ(ChangeSaturation(gfx::rgb(200, 100, 0), 50), gfx::rgb(150, 100, 50));
    EXPECT_EQ(ChangeSaturation(gfx::rgb(200, 100, 0), -100), gfx::rgb(255, 100, 0));
}
