#include "ui/render_grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "cache/icon_pictures.h"
#include "model/item_record.h"

#include "render_fixture.h"
#include "ui/gradient_draw.h"
#include "ui/render_status.h"

using render_test::IconColour;
using render_test::RenderFixture;

namespace {

constexpr COLORREF Background = RGB(200, 100, 0);

class GridPicture : public RenderFixture {
protected:
    void plainBackground(COLORREF colour = Background)
    {
        scene.draw.TabDrawUseColor = 1;
        scene.draw.TabColorNormal = colour;
    }
    void noSelection() { scene.draw.TabSelectDrawColor = 0; }
};

}  // namespace

TEST_F(GridPicture, WithoutATabTheFixedTwoPartGradientShows)
{
    scene.setEntries(3);
    scene.dropPicturesFrom(0);
    scene.noTab();
    const uint32_t asked = ShellIconRequests.load();
    redrawGrid();
    // 6 x 5 cells of 60: the background is 361 x 301, each half 150 rows.
    EXPECT_EQ(at(100, 0), RGB(0x77, 0xCC, 0xFF));   // 0xFFCC77 (cell 0 holds the selection)
    EXPECT_EQ(at(100, 149), RGB(0xFF, 0xCC, 0x99)); // 0x99CCFF
    EXPECT_EQ(at(300, 150), RGB(0xFF, 0xCC, 0x99));
    EXPECT_EQ(at(300, 299), RGB(0x77, 0xFF, 0xBB)); // 0xBBFF77
    EXPECT_EQ(ShellIconRequests.load(), asked);  // no entry was drawn
}

TEST_F(GridPicture, EachBackgroundKindFillsTheGrid)
{
    noSelection();
    plainBackground();
    redrawGrid();
    EXPECT_EQ(at(0, 0), Background);
    EXPECT_EQ(at(360, 300), Background);

    scene.draw.TabDrawUseColor = 2;
    scene.draw.TabColorGradientStart = RGB(0, 0, 0);
    scene.draw.TabColorGradientEnd = RGB(0, 0, 255);
    scene.draw.TabGradDrawHeight = 1;
    redrawGrid();
    EXPECT_EQ(at(5, 0), RGB(0, 0, 0));
    EXPECT_EQ(at(5, 301), RGB(0, 0, 255));  // W + 1 by H + 1: the end lies one row below
    scene.draw.TabGradDrawHeight = 0;
    redrawGrid();
    EXPECT_EQ(at(0, 5), RGB(0, 0, 0));
    EXPECT_EQ(at(361, 5), RGB(0, 0, 255));

    scene.draw.TabDrawUseColor = 3;
    scene.draw.TabGradDrawHeight = 1;
    scene.draw.TabColorGradientStart = RGB(10, 0, 0);
    scene.draw.TabColorGradientCenter = RGB(0, 200, 0);
    scene.draw.TabColorGradientEnd = RGB(0, 0, 90);
    redrawGrid();
    EXPECT_EQ(at(7, 0), RGB(10, 0, 0));
    EXPECT_EQ(at(7, 149), RGB(0, 200, 0));
    EXPECT_EQ(at(7, 150), RGB(0, 200, 0));
    EXPECT_EQ(at(7, 299), RGB(0, 0, 90));

    scene.draw.TabDrawUseColor = 9;  // unknown kinds draw the three colours
    redrawGrid();
    EXPECT_EQ(at(7, 0), RGB(10, 0, 0));
}

TEST_F(GridPicture, BitmapIsCentredAndStopsAtTheEdge)
{
    noSelection();
    plainBackground();
    ASSERT_TRUE(scene.setPicture(100, 100, RGB(0, 0, 250)));
    scene.draw.TabUseBitmap = 1;
    redrawGrid();
    EXPECT_EQ(at(130, 100), RGB(0, 0, 250));
    EXPECT_EQ(at(229, 199), RGB(0, 0, 250));
    EXPECT_EQ(at(129, 100), Background);
    EXPECT_EQ(at(230, 150), Background);

    scene.draw.TabBitmapOffsetX = -500;
    redrawGrid();
    EXPECT_EQ(at(0, 150), RGB(0, 0, 250));
    EXPECT_EQ(at(100, 150), Background);

    scene.draw.TabUseBitmap = 0;  // the flag turns it off
    redrawGrid();
    EXPECT_EQ(at(0, 150), Background);
}

TEST_F(GridPicture, TranslucentBitmapBlendsWithTheBackground)
{
    noSelection();
    plainBackground(RGB(200, 100, 0));
    ASSERT_TRUE(scene.setPicture(100, 100, RGB(100, 100, 100)));
    scene.draw.TabUseBitmap = 1;
    scene.draw.TabUseBitmapAlpha = 1;
    redrawGrid();
    EXPECT_EQ(at(180, 150), RGB(150, 100, 50));
}

TEST_F(GridPicture, BitmapRegionClipsThePicture)
{
    noSelection();
    plainBackground();
    ASSERT_TRUE(scene.setPicture(100, 100, RGB(0, 0, 250), CreateRectRgn(0, 0, 50, 100)));  // only the left half
    scene.draw.TabUseBitmap = 1;
    scene.draw.TabUseBitmapRgn = 1;
    redrawGrid();
    EXPECT_EQ(at(140, 150), RGB(0, 0, 250));
    EXPECT_EQ(at(200, 150), Background);
    // The clipping is gone afterwards: the selection cell still draws everywhere.
    scene.draw.TabSelectDrawColor = 1;
    scene.draw.TabSelectUseColor = 1;
    scene.draw.TabSelectUseAlpha = 0;
    scene.draw.TabSelectColorNormal = RGB(1, 1, 1);
    Grid.Cursor = {3, 2};
    redrawGrid();
    EXPECT_EQ(at(200, 150), RGB(1, 1, 1));
}

TEST_F(GridPicture, SelectionIsCopiedOrBlendedOntoTheCursorCell)
{
    plainBackground(RGB(200, 100, 0));
    scene.draw.TabSelectUseColor = 1;
    scene.draw.TabSelectColorNormal = RGB(100, 100, 100);
    scene.draw.TabSelectUseAlpha = 1;
    Grid.Cursor = {1, 1};
    redrawGrid();
    EXPECT_EQ(at(60, 60), RGB(150, 100, 50));
    EXPECT_EQ(at(119, 119), RGB(150, 100, 50));
    EXPECT_EQ(at(120, 60), RGB(200, 100, 0));
    EXPECT_EQ(at(59, 60), RGB(200, 100, 0));

    scene.draw.TabSelectUseAlpha = 0;
    redrawGrid();
    EXPECT_EQ(at(90, 90), RGB(100, 100, 100));

    scene.draw.TabSelectUseColor = 2;
    scene.draw.TabSelectColorGradientStart = RGB(0, 0, 0);
    scene.draw.TabSelectColorGradientEnd = RGB(0, 240, 0);
    redrawGrid();
    EXPECT_EQ(at(70, 60), RGB(0, 0, 0));
    EXPECT_EQ(at(70, 90), RGB(0, 120, 0));  // step 30 of 60 (cell height + 1 rows)

    scene.draw.TabSelectDrawColor = 0;
    redrawGrid();
    EXPECT_EQ(at(90, 90), RGB(200, 100, 0));
}

TEST_F(GridPicture, WithoutATabTheSelectionIsTheTranslucentDefaultGradient)
{
    scene.noTab();
    Grid.Cursor = {0, 0};
    redrawGrid();
    // Top row of the cell: half of 0x94A21E over the background's first row 0xFFCC77.
    const COLORREF expected = RGB((0x1E + 0x77) / 2, (0xA2 + 0xCC) / 2, (0x94 + 0xFF) / 2);
    EXPECT_EQ(at(5, 0), expected);
    EXPECT_EQ(at(65, 0), RGB(0x77, 0xCC, 0xFF));
}

TEST_F(GridPicture, IconsAreCentredAndTheCursorIconIsLifted)
{
    noSelection();
    plainBackground();
    scene.setEntries(3);
    Grid.Cursor = {1, 0};
    redrawGrid();
    // Cell 0: icon from (14, 14) to (45, 45).
    EXPECT_EQ(at(14, 14), IconColour);
    EXPECT_EQ(at(45, 45), IconColour);
    EXPECT_EQ(at(13, 14), Background);
    EXPECT_EQ(at(46, 45), Background);
    // Cell 1 is the cursor: drawn at (-1, -1) and (-2, -2) of its place.
    EXPECT_EQ(at(60 + 12, 12), IconColour);
    EXPECT_EQ(at(60 + 44, 44), IconColour);
    EXPECT_EQ(at(60 + 45, 45), Background);
    // Cell 3 is empty.
    EXPECT_EQ(at(3 * 60 + 30, 30), Background);
    // The colour is the large picture's.
    EXPECT_NE(at(14, 14), render_test::SmallIconColour);
}

TEST_F(GridPicture, NarrowCellsAskForTheSmallPictures)
{
    noSelection();
    plainBackground();
    scene.setEntries(1);
    Grid.Layout = GridLayout{34, 34, 10, 1};
    Grid.Cursor = {5, 0};
    redrawGrid();
    EXPECT_EQ(at(9, 9), render_test::SmallIconColour);   // 17 - 8
    EXPECT_EQ(at(24, 24), render_test::SmallIconColour);
    EXPECT_EQ(at(25, 25), Background);

    Grid.Layout.CellWidth = 35;
    redrawGrid();
    EXPECT_EQ(at(10, 10), IconColour);  // the large picture
    EXPECT_EQ(at(30, 30), IconColour);
}

TEST_F(GridPicture, MissingFilesShowACrossInTheGridColour)
{
    noSelection();
    plainBackground();
    scene.setEntries(2);
    scene.markMissingFrom(1);
    scene.draw.TabGridColor = RGB(0, 255, 0);
    Grid.Cursor = {0, 0};
    redrawGrid();
    EXPECT_EQ(at(60 + 20, 20), RGB(0, 255, 0));
    EXPECT_EQ(at(60 + 40, 20), RGB(0, 255, 0));  // the other diagonal
    EXPECT_EQ(at(60 + 30, 10), Background);
}

TEST_F(GridPicture, ScrollingShowsTheLaterEntries)
{
    noSelection();
    plainBackground();
    scene.setEntries(40);
    scene.markMissingFrom(36);  // entries 36 to 39 are crosses
    updateScrollRange(Grid, 40);
    setScrollPosition(Grid, 1);
    Grid.Cursor = {-1, -1};
    redrawGrid();
    // Row 4 now shows entries 30 to 35 (icons), row 5 does not exist.
    EXPECT_EQ(at(30, 4 * 60 + 30), IconColour);
    refreshIcons(false);
    EXPECT_EQ(at(30, 4 * 60 + 30), IconColour);
    setScrollPosition(Grid, 2);
    refreshIcons(false);
    // Row 4 now shows entries 36 to 41: a cross, then empty cells.
    EXPECT_EQ(at(20, 4 * 60 + 20), scene.draw.TabGridColor);
    EXPECT_EQ(at(4 * 60 + 30, 4 * 60 + 30), Background);
}

TEST_F(GridPicture, GridLinesFrameEveryCellTwice)
{
    RenderBuffer& paint = GridSurfaces.Paint;
    render_test::fillBuffer(paint, Background);
    drawGridLines(paint.Dc, nullptr, Grid.Layout);
    const COLORREF line = RGB(0x38, 0x6D, 0x64);
    for (int x : {0, 1, 60, 61, 300, 301, 358, 359}) {
        EXPECT_EQ(paint.pixel(x, 30), line) << x;
    }
    for (int x : {2, 59, 62, 302, 357}) {
        EXPECT_EQ(paint.pixel(x, 30), Background) << x;
    }
    for (int y : {0, 1, 60, 61, 240, 241, 298, 299}) {
        EXPECT_EQ(paint.pixel(30, y), line) << y;
    }

    render_test::fillBuffer(paint, Background);
    scene.draw.TabDrawGridLine = 0;
    drawGridLines(paint.Dc, &scene.draw, Grid.Layout);
    EXPECT_EQ(paint.pixel(0, 30), Background);

    scene.draw.TabDrawGridLine = 1;
    scene.draw.TabGridType = 2;  // dotted: some pixels of the line are left
    scene.draw.TabGridColor = RGB(255, 255, 255);
    drawGridLines(paint.Dc, &scene.draw, Grid.Layout);
    int lit = 0;
    for (int y = 2; y < 58; ++y) {
        lit += paint.pixel(0, y) == RGB(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 56);
}

TEST_F(GridPicture, ARedrawInsideARedrawRunsAfterwardsInsteadOfWaiting)
{
    noSelection();
    plainBackground();
    // The cursor's icon asks the layer view for its place in the middle of a pass; the
    // second entry, drawn from the shell, counts the passes over the cells.
    scene.setEntries(2);
    scene.dropPicturesFrom(1);
    Grid.Cursor = {0, 0};
    static int nested;
    static uint32_t requestsWhenAsked;
    static uint32_t requestsAfterAsking;
    nested = 0;
    requestsWhenAsked = requestsAfterAsking = 0;
    GridWindowSideInUse.layerIconPlace = [](POINT*) {
        if (nested++ == 0) {
            requestsWhenAsked = ShellIconRequests.load();
            redrawGrid();  // as a timer tick inside a modal loop would
            requestsAfterAsking = ShellIconRequests.load();
        }
        return false;
    };
    const uint32_t before = ShellIconRequests.load();
    redrawGrid();
    // The inner call only asks for another pass: it draws nothing into the buffers that the
    // outer pass is using.
    EXPECT_EQ(requestsAfterAsking, requestsWhenAsked);
    EXPECT_EQ(requestsWhenAsked, before);  // the second entry comes after the cursor
    // The first pass asks the second entry; the pending pass, run after it, asks it again.
    EXPECT_EQ(ShellIconRequests.load(), before + 2);
    EXPECT_EQ(nested, 2);
}

TEST_F(GridPicture, ARedrawFromAnotherThreadWaitsForTheFirst)
{
    noSelection();
    plainBackground();
    scene.setEntries(1);
    Grid.Cursor = {0, 0};
    static std::atomic<bool> firstInside;
    static std::atomic<bool> overlapped;
    static std::atomic<int> depth;
    firstInside = false;
    overlapped = false;
    depth = 0;
    // Runs inside every drawing of the cursor's icon.
    GridWindowSideInUse.layerIconPlace = [](POINT*) {
        if (++depth > 1) {
            overlapped = true;
        }
        firstInside = true;
        Sleep(1);
        --depth;
        return false;
    };
    std::atomic<bool> otherDone{false};
    std::thread other([&] {
        while (!firstInside) {
            Sleep(1);
        }
        refreshIcons(false);
        otherDone = true;
    });
    redrawGrid();
    // The other thread asks the tab strip for the current tab: its messages are answered
    // here while it runs.
    const DWORD deadline = GetTickCount() + 20000;
    while (!otherDone && static_cast<LONG>(deadline - GetTickCount()) > 0) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(1);
    }
    other.join();
    EXPECT_TRUE(otherDone);
    EXPECT_FALSE(overlapped);
}

TEST_F(GridPicture, StatusLineShowsTheGradientTheIconAndThePath)
{
    scene.setEntries(1);
    scene.draw.TabColorGradientStart = RGB(0, 0, 200);
    scene.draw.TabColorGradientEnd = RGB(200, 0, 0);
    std::snprintf(itemAt(0, 0)->FilePath, sizeof itemAt(0, 0)->FilePath, "C:\\Tools\\app.exe");
    RenderBuffer line;
    ASSERT_TRUE(line.create(nullptr, 400, 20));
    const RECT rect = {0, 0, 400, 20};

    Grid.Cursor = {1, 0};  // an empty cell: only the gradient
    drawStatusEntry(line.Dc, rect);
    EXPECT_EQ(line.pixel(0, 10), RGB(0, 0, 200));
    EXPECT_EQ(line.pixel(199, 10), RGB(255, 255, 255));
    EXPECT_EQ(line.pixel(399, 10), RGB(200, 0, 0));
    EXPECT_EQ(line.pixel(8, 10), RGB(255 * 8 / 199, 255 * 8 / 199, (200 * 191 + 255 * 8) / 199));

    Grid.Cursor = {0, 0};
    drawStatusEntry(line.Dc, rect);
    EXPECT_EQ(line.pixel(0, 2), render_test::SmallIconColour);    // the small icon at (left, mid - 8)
    EXPECT_EQ(line.pixel(15, 17), render_test::SmallIconColour);
    int dark = 0;  // the path's text in the middle
    for (int x = 150; x < 250; ++x) {
        for (int y = 4; y < 16; ++y) {
            const COLORREF c = line.pixel(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
}

TEST_F(GridPicture, StatusTabPartShowsTheNameOfTheStripsCurrentTab)
{
    RestoreGlobals restoreSecond(TabRecords[1]);
    scene.draw.TabColorGradientStart = RGB(255, 255, 255);
    scene.draw.TabColorGradientEnd = RGB(255, 255, 255);
    RenderBuffer part;
    ASSERT_TRUE(part.create(nullptr, 200, 20));
    const RECT rect = {0, 0, 200, 20};
    auto darkPixels = [&part] {
        int dark = 0;
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 20; ++y) {
                const COLORREF c = part.pixel(x, y);
                dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
            }
        }
        return dark;
    };
    drawStatusTab(part.Dc, rect);
    const int named = darkPixels();  // "Tab1"
    EXPECT_GT(named, 10);
    EXPECT_EQ(part.pixel(2, 10), RGB(255, 255, 255));  // the gradient at the edge

    ASSERT_EQ(addTab(TabStrip.Window, "WWWWWWWW", 0), 1);
    selectTab(TabStrip.Window, 1);
    TabRecords[1].Draw = scene.draw;
    drawStatusTab(part.Dc, rect);
    EXPECT_GT(darkPixels(), named);  // the longer name of the tab now current

    scene.noTab();
    drawStatusTab(part.Dc, rect);
    EXPECT_EQ(darkPixels(), 0);  // without a tab only the gradient
}

TEST_F(GridPicture, LongTextIsCutCharacterByCharacter)
{
    RenderBuffer line;
    ASSERT_TRUE(line.create(nullptr, 10, 10));
    char text[64];
    std::snprintf(text, sizeof text, "abcdefghij\x95\x5c\x95\x5c");
    SIZE size;
    cutTextToWidth(line.Dc, text, 1, &size);
    EXPECT_STREQ(text, "");
    std::snprintf(text, sizeof text, "ab\x95\x5c");
    SIZE whole;
    GetTextExtentPoint32A(line.Dc, text, 4, &whole);
    cutTextToWidth(line.Dc, text, whole.cx, &size);  // one character too wide
    EXPECT_STREQ(text, "ab");                        // never half a pair
    EXPECT_LT(size.cx, whole.cx);
}
