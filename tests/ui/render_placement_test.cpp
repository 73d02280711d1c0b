/*
 * Checks two pieces of pure arithmetic against fixed numbers: which part of a background bitmap
 * goes where in the grid, and which icon size and margin a cell width gives.
 */
#include "ui/render_placement.h"

#include <gtest/gtest.h>

TEST(BitmapPlacement, CentresAndStopsAtTheEdges)
{
    // A 360 x 300 grid has a 361 x 301 background.
    struct Case {
        int32_t bw, bh, offsetX, offsetY;
        int32_t destX, destY, srcX, srcY, width, height;
    } cases[] = {
        {100, 100, 0, 0, 130, 100, 0, 0, 100, 100},
        {100, 100, -500, 0, 0, 100, 0, 0, 100, 100},
        {100, 100, 500, 500, 261, 201, 0, 0, 100, 100},
        {100, 100, 20, -30, 150, 70, 0, 0, 100, 100},
        {800, 600, 0, 0, 0, 0, 220, 150, 361, 301},
        {800, 600, 1000, 0, 0, 0, 0, 150, 361, 301},
        {800, 600, -1000, -1000, 0, 0, 439, 299, 361, 301},
        {800, 100, 10, 0, 0, 100, 210, 0, 361, 100},  // wider but not taller
        {361, 301, 5, 5, 0, 0, 0, 0, 361, 301},        // exactly the grid's size
    };
    for (const Case& c : cases) {
        // Both halves are rounded down before they are subtracted: 361 / 2 - 100 / 2 = 130 at the
        // destination, 800 / 2 - 361 / 2 = 220 at the source. The offset is added to the first
        // (stopping at 361 - 100 = 261) and taken from the second (stopping at 0 and 439).
        const BitmapPlacement p = placeBackgroundBitmap(361, 301, c.bw, c.bh, c.offsetX, c.offsetY);
        EXPECT_EQ(p.DestinationX, c.destX) << c.bw << " " << c.offsetX;
        EXPECT_EQ(p.DestinationY, c.destY) << c.bh << " " << c.offsetY;
        EXPECT_EQ(p.SourceX, c.srcX) << c.bw << " " << c.offsetX;
        EXPECT_EQ(p.SourceY, c.srcY) << c.bh << " " << c.offsetY;
        EXPECT_EQ(p.Width, c.width);
        EXPECT_EQ(p.Height, c.height);
    }
}

TEST(IconPlace, CellWidthChoosesTheIconSize)
{
    EXPECT_EQ(iconSizeForCell(34), 16);
    EXPECT_EQ(iconSizeForCell(35), 32);
    EXPECT_EQ(iconSizeForCell(60), 32);
    // Half the free space, rounded down: (35 - 32) / 2 = 1.
    EXPECT_EQ(iconOffset(60, 32), 14);
    EXPECT_EQ(iconOffset(35, 32), 1);
    EXPECT_EQ(iconOffset(23, 16), 3);
}
