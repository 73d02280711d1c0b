/*
 * Checks how cell sizes are stepped and how the grid changes between the standard style, number 0,
 * and the styles of the list, numbered from 1. A switch takes three calls in this order:
 * rememberStylePlace stores position and cell size of the style being left, takeStyleCellSize
 * fetches the stored size of the new one, and layoutForStyle works out columns and rows from that
 * size. InfoRecord carries the stored values from one switch to the next.
 */
#include "ui/style_switching.h"

#include <gtest/gtest.h>

TEST(StyleCellSize, WheelStepsStopAt22And59)
{
    GridLayout layout = {40, 30, 48, 1};
    for (int i = 0; i < 40; ++i) {
        // A positive turn shrinks the cells and a negative one enlarges them. Width and height
        // start apart and each stops at the limit by itself; once neither can move, the answer is
        // false.
        stepCellSizeByWheel(layout, 120);
    }
    EXPECT_EQ(layout.CellWidth, 22);
    EXPECT_EQ(layout.CellHeight, 22);
    EXPECT_FALSE(stepCellSizeByWheel(layout, 120));
    for (int i = 0; i < 40; ++i) {
        stepCellSizeByWheel(layout, -120);
    }
    EXPECT_EQ(layout.CellWidth, 59);
    EXPECT_EQ(layout.CellHeight, 59);
    EXPECT_FALSE(stepCellSizeByWheel(layout, -240));

    // The standard 60-pixel cell shrinks into the user range at once.
    GridLayout standard = StandardGridLayout;
    EXPECT_TRUE(stepCellSizeByWheel(standard, 120));
    EXPECT_EQ(standard.CellWidth, 59);
}

TEST(StyleCellSize, ShiftArrowsStayInsideTheUserRange)
{
    GridLayout layout = {23, 58, 10, 1};
    EXPECT_TRUE(stepCellSizeByKey(layout, -1));
    EXPECT_EQ(layout.CellWidth, 22);
    EXPECT_EQ(layout.CellHeight, 57);
    EXPECT_TRUE(stepCellSizeByKey(layout, -1));  // the height still moves
    EXPECT_EQ(layout.CellWidth, 22);
    EXPECT_EQ(layout.CellHeight, 56);

    GridLayout large = {59, 59, 10, 1};
    EXPECT_FALSE(stepCellSizeByKey(large, 1));
    GridLayout standard = StandardGridLayout;
    // Growing from 60 changes nothing and does not pull the cell back to 59; only a shrinking step
    // brings it into the range.
    EXPECT_FALSE(stepCellSizeByKey(standard, 1));
    EXPECT_TRUE(stepCellSizeByKey(standard, -1));
    EXPECT_EQ(standard.CellWidth, 59);
}

TEST(StyleCellSize, OnlyUnlockedUserStylesChangeTheirCells)
{
    InfoRecord info = {};
    info.Style = 0;
    // The standard style refuses a change even without the lock.
    EXPECT_FALSE(cellSizeChangeAllowed(info));
    info.Style = 2;
    EXPECT_TRUE(cellSizeChangeAllowed(info));
    info.SizeLock = 1;
    EXPECT_FALSE(cellSizeChangeAllowed(info));
}

TEST(StyleSwitching, StandardAndBackRestoresPositionAndCellSize)
{
    InfoRecord info = {};
    StyleList styles = {};
    setDefaultStyles(styles);
    GridLayout layout = {40, 40, 0, 0};
    ASSERT_TRUE(layoutForStyle(styles, 1, 1920, layout));
    EXPECT_EQ(layout.Columns, 48);
    EXPECT_EQ(layout.Rows, 1);

    // Style 1 at (100, 200) with 40-pixel cells, to the standard style.
    rememberStylePlace(info, 1, 100, 200, layout);
    takeStyleCellSize(info, 0, layout);
    // The standard style brings its own cell size along, so the 40 pixels of style 1 are replaced
    // by 60.
    ASSERT_TRUE(layoutForStyle(styles, 0, 1920, layout));
    EXPECT_EQ(layout.CellWidth, 60);
    EXPECT_EQ(layout.Columns, 6);
    EXPECT_EQ(layout.Rows, 5);

    // Standard at (30, 30), to style 2, which has no stored size yet.
    rememberStylePlace(info, 0, 30, 30, layout);
    EXPECT_EQ(info.ButtonSize[0].Width, 0);  // the standard style keeps no cell size
    // The stored size is still 0 and therefore ignored, so the 60-pixel cells stay: 1920 / 60 / 2
    // = 16 columns.
    takeStyleCellSize(info, 2, layout);
    ASSERT_TRUE(layoutForStyle(styles, 2, 1920, layout));
    EXPECT_EQ(layout.CellWidth, 60);  // 60 is outside 22 to 59, but nothing replaced it
    EXPECT_EQ(layout.Columns, 16);

    // Back to style 1: its 40-pixel cells and its position return.
    rememberStylePlace(info, 2, 500, 0, layout);
    // The range is applied when a size is fetched, not when it is stored, so 60 is written as it
    // is.
    EXPECT_EQ(info.ButtonSize[2].Width, 60);
    takeStyleCellSize(info, 1, layout);
    ASSERT_TRUE(layoutForStyle(styles, 1, 1920, layout));
    EXPECT_EQ(layout.CellWidth, 40);
    EXPECT_EQ(layout.CellHeight, 40);
    EXPECT_EQ(layout.Columns, 48);
    EXPECT_EQ(info.MainWindowPos[1].X, 100);
    EXPECT_EQ(info.MainWindowPos[1].Y, 200);
    EXPECT_EQ(info.MainWindowPos[0].X, 30);
}

TEST(StyleSwitching, StoredSizesOutsideTheRangeAreIgnored)
{
    InfoRecord info = {};
    info.ButtonSize[3] = {21, 59};
    GridLayout layout = {40, 40, 1, 1};
    takeStyleCellSize(info, 3, layout);
    // Each side is judged alone: 21 is just below the range and ignored, 59 is its upper end and
    // taken.
    EXPECT_EQ(layout.CellWidth, 40);
    EXPECT_EQ(layout.CellHeight, 59);
    rememberStylePlace(info, 6, 1, 1, layout);  // no such style: nothing stored
    rememberStylePlace(info, -1, 1, 1, layout);
    // Number 5 is the last valid one, next to the refused 6, and must stay untouched.
    EXPECT_EQ(info.MainWindowPos[5].X, 0);
}

TEST(StyleSwitching, NumbersOutsideTheListLeaveTheLayout)
{
    StyleList styles = {};
    setDefaultStyles(styles);
    GridLayout layout = {40, 40, 7, 2};
    // With two styles in the list the highest number is 2.
    EXPECT_FALSE(layoutForStyle(styles, 3, 1920, layout));
    EXPECT_FALSE(layoutForStyle(styles, -1, 1920, layout));
    EXPECT_EQ(layout.Columns, 7);
    EXPECT_EQ(nextStyleNumber(styles, 0), 1);
    EXPECT_EQ(nextStyleNumber(styles, 1), 2);
    // After the last style the count returns to 0, the standard style.
    EXPECT_EQ(nextStyleNumber(styles, 2), 0);
}

TEST(StyleSwitching, CursorSurvivesOnlyWhenItStillFits)
{
    GridState grid = standardGridState();
    grid.Cursor = {3, 0};
    grid.Layout.Columns = 24;
    grid.Layout.Rows = 1;
    keepCursorInLayout(grid);
    EXPECT_EQ(grid.Cursor.Column, 3);
    grid.Cursor = {3, 2};
    keepCursorInLayout(grid);
    // Row 2 no longer exists in a single row, so the cursor goes to the first cell, although
    // column 3 alone would still fit.
    EXPECT_EQ(grid.Cursor.Column, 0);
    EXPECT_EQ(grid.Cursor.Row, 0);
}
