// Dragging the main window by its grid: the arithmetic of one step, and real steps through
// the window's mouse messages.
#include "states_fixture.h"

#include "app/grid_parts.h"
#include "base/run_mode.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"

namespace {
// The gap between the window and the edge it moves towards decides. At 0 or less nothing moves,
// from 1 to 15 the window goes flush whatever the step, and from 16 the full step applies. With
// high at 985 the gap is 15, so a step of 3 moves the window by 15, from 685 to 700. With high at
// 984 a step of 40 gives 724, past the edge; a further step that way would then do nothing.
TEST(DragAxisStep, SnapsWithinFifteenPixelsAndNeverPushesOverATouchedEdge)
{
    // Work area [0, 1000); the window spans [low, high) and the drag holds it at `low`.
    struct Case {
        const char* what;
        int32_t low, high, delta, expected;
    } cases[] = {
        {"no move", 300, 600, 0, 300},
        {"far from the right edge: the full step", 300, 600, 40, 340},
        {"16 pixels from the right edge: still the full step", 684, 984, 40, 724},
        {"15 pixels from the right edge: flush", 685, 985, 3, 700},
        {"1 pixel from the right edge: flush", 699, 999, 40, 700},
        {"touching the right edge: nothing", 700, 1000, 40, 700},
        {"over the right edge: nothing", 750, 1050, 5, 750},
        {"far from the left edge: the full step", 300, 600, -40, 260},
        {"16 pixels from the left edge: the full step", 16, 316, -5, 11},
        {"15 pixels from the left edge: flush", 15, 315, -5, 0},
        {"touching the left edge: nothing", 0, 300, -40, 0},
        {"wider than the area, towards the right", -10, 1100, 30, -10},
        {"wider than the area, towards the left", -10, 1100, -30, -10},
    };
    for (const Case& c : cases) {
        // The first argument is the place that moves, the third and fourth are the window's
        // extent, and the last two are the work area.
        EXPECT_EQ(dragAxisStep(c.low, c.delta, c.low, c.high, 0, 1000), c.expected) << c.what;
    }
    // The drag's own place is what moves, not the rectangle's left.
    EXPECT_EQ(dragAxisStep(250, 10, 300, 600, 0, 1000), 260);
}

class WindowDragTest : public StatesTest {
protected:
    void SetUp() override
    {
        // The tab must exist and be selected before a test drags, since the Ctrl drag changes the
        // draw settings in TabRecords[0].
        StatesTest::SetUp();
        installGridParts();
        addTabs({"Main"});
        selectTab(strip, 0);
        pump();
    }
    // Press at the pointer, move it by (dx, dy) with the left button (and maybe Ctrl) held.
    void drag(int dx, int dy, bool ctrl = false)
    {
        const RECT start = frame();
        POINT pointer = {(start.left + start.right) / 2, (start.top + start.bottom) / 2};
        // The real pointer and the message coordinates both shift by the same (dx, dy), so the two
        // always describe one movement.
        SetCursorPos(pointer.x, pointer.y);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 60));
        if (ctrl) {
            // Set after the press, so Ctrl is down only for the movement.
            hold({VK_LBUTTON, VK_CONTROL});
        } else {
            hold({VK_LBUTTON});
        }
        SetCursorPos(pointer.x + dx, pointer.y + dy);
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40 + dx, 60 + dy));
        // Releases the simulated keys, so none stays down for the next drag.
        hold({});
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(40 + dx, 60 + dy));
        pump();
    }
};

// The work area depends on the screen, so places near an edge are computed from it. At 10 pixels
// from the right edge a step of 3 moves the window the whole 10.
TEST_F(WindowDragTest, DragsMoveSnapAndStopAtTheWorkAreaEdges)
{
    const RECT work = workArea();
    const RECT size = frame();
    const int width = size.right - size.left;
    const int height = size.bottom - size.top;
    struct Case {
        const char* what;
        int left, top, dx, dy;
        bool moveLock;
        int expectedLeft, expectedTop;
    } cases[] = {
        {"far from the edges", 200, 200, 40, 30, false, 240, 230},
        {"near the right edge: flush", static_cast<int>(work.right) - width - 10, 200, 3, 0, false,
         static_cast<int>(work.right) - width, 200},
        {"touching the right edge: no further", static_cast<int>(work.right) - width, 200, 25, 0, false,
         static_cast<int>(work.right) - width, 200},
        {"near the top edge: flush", 200, static_cast<int>(work.top) + 8, 0, -2, false, 200,
         static_cast<int>(work.top)},
        {"near the bottom edge: flush", 200, static_cast<int>(work.bottom) - height - 12, 0, 4, false, 200,
         static_cast<int>(work.bottom) - height},
        {"position lock", 200, 200, 40, 30, true, 200, 200},
    };
    for (const Case& c : cases) {
        // Set on each pass, so the lock of one case does not decide another.
        InfoSettings.MoveLock = c.moveLock ? 1 : 0;
        moveWindowTo(c.left, c.top);
        drag(c.dx, c.dy);
        EXPECT_EQ(frame().left, c.expectedLeft) << c.what;
        EXPECT_EQ(frame().top, c.expectedTop) << c.what;
        EXPECT_FALSE(WindowDrag.Active) << c.what;
    }
}

TEST_F(WindowDragTest, MovingWithoutTheButtonEndsTheDragAndRemembersThePointer)
{
    moveWindowTo(200, 200);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_TRUE(WindowDrag.Active);
    EXPECT_EQ(GetCapture(), window);
    hold({});
    // Neither wParam nor the key state reports the button now, so this move ends the drag instead
    // of shifting the window, and its client coordinates become the last pointer.
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(55, 66));
    EXPECT_FALSE(WindowDrag.Active);
    EXPECT_EQ(MainChildren.LastPointer.x, 55);
    EXPECT_EQ(MainChildren.LastPointer.y, 66);
    EXPECT_EQ(frame().left, 200);
    // The capture is checked after the button-up, which must leave it released even though the
    // drag had already ended.
    SendMessageA(window, WM_LBUTTONUP, 0, 0);
    EXPECT_NE(GetCapture(), window);
}

TEST_F(WindowDragTest, CtrlDragMovesOnlyTheBitmapOffsetsOfABitmapTab)
{
    // With a bitmap the offsets follow the pointer: 5 + 12 = 17 and 7 - 9 = -2, so negative
    // offsets are allowed. Without one, neither the offsets nor the window move.
    for (int32_t useBitmap : {1, 0}) {
        TabDrawSettings& draw = TabRecords[0].Draw;
        draw.TabUseBitmap = useBitmap;
        draw.TabBitmapOffsetX = 5;
        draw.TabBitmapOffsetY = 7;
        draw.TabUseBitmapAlpha = 1;
        moveWindowTo(200, 200);
        drag(12, -9, true);
        EXPECT_EQ(frame().left, 200) << useBitmap;
        EXPECT_EQ(frame().top, 200) << useBitmap;
        EXPECT_EQ(draw.TabBitmapOffsetX, useBitmap != 0 ? 17 : 5);
        EXPECT_EQ(draw.TabBitmapOffsetY, useBitmap != 0 ? -2 : 7);
        EXPECT_EQ(draw.TabUseBitmapAlpha, 1) << "translucency switched off for the redraw only";
    }
}

TEST_F(WindowDragTest, DragStepsAreRememberedUnlessCalledUp)
{
    moveWindowTo(200, 200);
    drag(30, 0);
    POINT remembered = {};
    ASSERT_TRUE(rememberedWindowPlace(&remembered));
    EXPECT_EQ(remembered.x, 230);

    // In this mode the window still moves, from 230 to 260, but the remembered place stays at 230.
    setRunMode(ShownAtCursor);
    drag(30, 0);
    EXPECT_EQ(frame().left, 260) << "the window moves";
    ASSERT_TRUE(rememberedWindowPlace(&remembered));
    EXPECT_EQ(remembered.x, 230) << "the place before the call-up is kept";
}
}  // namespace
