/*
 * Draws into memory surfaces and reads single pixels back to pin down the exact results of the
 * gradient, blend and icon routines. Each surface starts in a marker colour, so a test can also
 * prove which pixels were left alone. The expected values fix the integer rounding and the way odd
 * sizes are split.
 */
#include "ui/gradient_draw.h"

#include <gtest/gtest.h>

#include "ui/render_buffers.h"

namespace {

// Must differ from the colours the tests draw, or a skipped pixel could pass for a painted one.
constexpr COLORREF Untouched = RGB(1, 2, 3);

// A readable surface filled with a colour the routines never produce.
struct Surface : RenderBuffer {
    Surface(int width, int height)
    {
        EXPECT_TRUE(create(nullptr, width, height));
        fill(Untouched);
    }
    void fill(COLORREF colour)
    {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT all = {0, 0, Width, Height};
        FillRect(Dc, &all, brush);
        DeleteObject(brush);
    }
};

}  // namespace

TEST(Gradient, ThreeRowsFromBlackToRedRoundDown)
{
    Surface s(4, 3);
    drawGradient(s.Dc, 0, 0, 4, 3, RGB(0, 0, 0), RGB(255, 0, 0), true);
    EXPECT_EQ(s.pixel(0, 0), RGB(0, 0, 0));
    // The divisor is the row count less one, so the last row hits the end colour: 255 * 1 / 2 is
    // cut to 127.
    EXPECT_EQ(s.pixel(3, 1), RGB(127, 0, 0));
    EXPECT_EQ(s.pixel(2, 2), RGB(255, 0, 0));
}

TEST(Gradient, HorizontalRunsColumnByColumnAndEndsExactly)
{
    Surface s(11, 2);
    drawGradient(s.Dc, 0, 0, 11, 2, RGB(0, 100, 200), RGB(100, 200, 0), false);
    EXPECT_EQ(s.pixel(0, 1), RGB(0, 100, 200));
    EXPECT_EQ(s.pixel(5, 0), RGB(50, 150, 100));
    EXPECT_EQ(s.pixel(10, 1), RGB(100, 200, 0));
}

TEST(Gradient, OneLineGetsTheStartColourAndEmptySpansDrawNothing)
{
    Surface s(3, 3);
    // A single row would make that divisor zero, so the start colour is used as it is.
    drawGradient(s.Dc, 0, 1, 3, 1, RGB(9, 8, 7), RGB(200, 200, 200), true);
    EXPECT_EQ(s.pixel(1, 1), RGB(9, 8, 7));
    EXPECT_EQ(s.pixel(1, 0), Untouched);
    drawGradient(s.Dc, 0, 0, 3, 0, RGB(9, 8, 7), RGB(9, 8, 7), true);
    drawGradient(s.Dc, 0, 0, -2, 3, RGB(9, 8, 7), RGB(9, 8, 7), false);
    EXPECT_EQ(s.pixel(0, 0), Untouched);
}

TEST(Gradient, ThreeColoursOverAnOddHeightLeaveTheLastRow)
{
    Surface s(2, 5);
    // Each half gets 5 / 2 = 2 rows and runs through its full colour range; row 4 belongs to
    // neither.
    drawGradient3(s.Dc, 0, 0, 2, 5, RGB(0, 0, 0), RGB(100, 0, 0), RGB(200, 0, 0), true);
    EXPECT_EQ(s.pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(s.pixel(0, 1), RGB(100, 0, 0));  // end of the first half
    EXPECT_EQ(s.pixel(0, 2), RGB(100, 0, 0));  // start of the second half
    EXPECT_EQ(s.pixel(1, 3), RGB(200, 0, 0));
    EXPECT_EQ(s.pixel(1, 4), Untouched);
}

TEST(Gradient, ThreeColoursHorizontallySplitAtHalfTheWidth)
{
    Surface s(9, 1);
    drawGradient3(s.Dc, 0, 0, 9, 1, RGB(0, 0, 0), RGB(0, 80, 0), RGB(0, 0, 80), false);
    EXPECT_EQ(s.pixel(3, 0), RGB(0, 80, 0));
    EXPECT_EQ(s.pixel(4, 0), RGB(0, 80, 0));
    EXPECT_EQ(s.pixel(7, 0), RGB(0, 0, 80));
    EXPECT_EQ(s.pixel(8, 0), Untouched);
}

TEST(Blend, HalfBlendAveragesEachChannelRoundingDown)
{
    Surface below(7, 5);
    Surface above(7, 5);
    below.fill(RGB(200, 100, 0));
    above.fill(RGB(100, 100, 100));
    SetPixel(above.Dc, 4, 3, RGB(255, 255, 255));
    SetPixel(below.Dc, 4, 3, RGB(0, 0, 1));
    // The area spans columns 1 to 5 and rows 1 to 3, so (4, 3) is on its last row.
    ASSERT_TRUE(blendHalf(below.Dc, 1, 1, 5, 3, above.Dc, 1, 1));
    EXPECT_EQ(below.pixel(2, 2), RGB(150, 100, 50));
    // (0 + 255) / 2 is cut to 127, while blue gives (1 + 255) / 2 = 128.
    EXPECT_EQ(below.pixel(4, 3), RGB(127, 127, 128));
    EXPECT_EQ(below.pixel(0, 0), RGB(200, 100, 0));  // outside the area
    EXPECT_EQ(below.pixel(6, 4), RGB(200, 100, 0));
    EXPECT_FALSE(blendHalf(below.Dc, 0, 0, 0, 3, above.Dc, 0, 0));
    EXPECT_FALSE(blendHalf(below.Dc, 0, 0, 3, 3, nullptr, 0, 0));
}

TEST(MaskedIcon, MaskKeepsTheBackgroundWhereItIsWhite)
{
    Surface target(4, 1);
    target.fill(RGB(10, 20, 30));
    Surface colour(4, 1);
    colour.fill(RGB(0, 0, 0));
    SetPixel(colour.Dc, 1, 0, RGB(200, 0, 0));
    Surface mask(4, 1);
    mask.fill(RGB(255, 255, 255));
    SetPixel(mask.Dc, 1, 0, RGB(0, 0, 0));

    // A bitmap can be selected into only one device context at a time, so both leave their
    // surfaces before the icon routine gets them.
    HBITMAP colourBitmap = static_cast<HBITMAP>(SelectObject(colour.Dc, colour.PreviousBitmap));
    HBITMAP maskBitmap = static_cast<HBITMAP>(SelectObject(mask.Dc, mask.PreviousBitmap));
    EXPECT_TRUE(drawMaskedIcon(target.Dc, colourBitmap, maskBitmap, 0, 0, 4, 1));
    EXPECT_EQ(target.pixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(target.pixel(1, 0), RGB(200, 0, 0));
    EXPECT_FALSE(drawMaskedIcon(target.Dc, colourBitmap, nullptr, 0, 0, 4, 1));
    EXPECT_FALSE(drawMaskedIcon(target.Dc, colourBitmap, maskBitmap, 0, 0, -1, 1));
    // Each surface gets its bitmap back before it is destroyed.
    SelectObject(colour.Dc, colourBitmap);
    SelectObject(mask.Dc, maskBitmap);
}
