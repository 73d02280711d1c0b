// Showing, hiding, keeping on top, calling up and placing the main window, with the
// window states wired in as the program wires them.
#include "states_fixture.h"

#include "app/window_timers.h"
#include "base/run_mode.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/layer_dialog.h"
#include "ui/transparency.h"
#include "ui/window_place.h"
#include "ui/window_timer_ids.h"
#include "win/program_windows.h"

namespace {
using WindowStatesTest = StatesTest;


// Each switch starts at 0, goes to 1 by its command and back to 0 by its shifted key. The key is
// thus checked from the opposite state, and one that did nothing would leave the 1 standing. The
// table points straight at the fields of InfoSettings, so the setting itself is judged.
TEST_F(WindowStatesTest, CommandsAndShiftKeysToggleTheSwitchesWithoutAnyPlaceholder)
{
    struct Case {
        const char* what;
        WPARAM command;
        WPARAM key;
        int32_t* setting;
    } cases[] = {
        {"top-most", 1036, 'T', &InfoSettings.TopMost},
        {"position lock", 1037, 'M', &InfoSettings.MoveLock},
        {"size lock", 1038, 'R', &InfoSettings.SizeLock},
    };
    for (const Case& c : cases) {
        *c.setting = 0;
        dispatchCommand(window, c.command, 0);
        EXPECT_EQ(*c.setting, 1) << c.what;
        // SendMessageA returns only after the window procedure has handled the key, so Shift can
        // be let go right behind it.
        holdShift(true);
        SendMessageA(window, WM_KEYDOWN, c.key, 0);
        holdShift(false);
        pump();
        EXPECT_EQ(*c.setting, 0) << c.what << " by its key";
    }
    // The streamed text is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// The first pass sends SC_CLOSE directly, the second gives command 1034, which posts the same
// system command. Both must end alike: window hidden, layer hidden and disabled, the window still
// existing and no WM_QUIT in the queue.
TEST_F(WindowStatesTest, CloseButtonAndHideCommandHideWindowAndLayerButTheProgramRuns)
{
    for (bool byCommand : {false, true}) {
        // The pass before has hidden the window and disabled the layer. Both are put back here, or
        // the second pass could succeed without doing anything.
        ShowWindow(window, SW_SHOW);
        EnableWindow(layer, TRUE);
        ShowWindow(layer, SW_SHOWNA);
        if (byCommand) {
            dispatchCommand(window, 1034, 0);
            MSG posted;
            ASSERT_TRUE(takePosted(window, WM_SYSCOMMAND, &posted));
            // Windows uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked
            // off before the comparison.
            EXPECT_EQ(posted.wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
            DispatchMessageA(&posted);
        } else {
            EXPECT_EQ(SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
        }
        EXPECT_FALSE(IsWindowVisible(window)) << byCommand;
        EXPECT_FALSE(IsWindowVisible(layer)) << byCommand;
        EXPECT_FALSE(IsWindowEnabled(layer)) << byCommand;
        EXPECT_TRUE(IsWindow(window));
        EXPECT_FALSE(takePosted(nullptr, WM_QUIT)) << "still running";
    }
    EXPECT_TRUE(boxes.empty());
}

// 1090 switches auto-hide on and 1091 off; run-mode flag, stored setting and timer have to agree.
// KillTimer serves as the query for the timer, as it fails when no such timer exists.
TEST_F(WindowStatesTest, AutoHideCommandsSwitchFlagSettingAndTimerTogether)
{
    dispatchCommand(window, 1090, 0);
    EXPECT_TRUE(hasRunMode(AutoHideActive));
    EXPECT_EQ(InfoSettings.MainWindowAutoHide, 1);
    dispatchCommand(window, 1091, 0);
    EXPECT_FALSE(hasRunMode(AutoHideActive));
    EXPECT_EQ(InfoSettings.MainWindowAutoHide, 0);
    EXPECT_FALSE(KillTimer(window, AutoHideTimerId)) << "1091 removed timer 6";
    // Switched on once more because the timer is proved by removing it, which also leaves none
    // running.
    dispatchCommand(window, 1090, 0);
    EXPECT_TRUE(KillTimer(window, AutoHideTimerId)) << "1090 set timer 6";
    EXPECT_TRUE(boxes.empty());
}

// Without a busy flag the pointer decides: inside shows a hidden window, outside hides a shown one
// unless the window itself is in front. Each of the four flags keeps a shown window visible. The
// last row goes further: with ModalDialogOpen a hidden window comes back although the pointer is
// outside.
TEST_F(WindowStatesTest, AutoHideTickHidesOutsideShowsInsideAndKeepsStillWhileBusy)
{
    struct Case {
        const char* what;
        uint32_t flags;
        bool pointerInside;
        bool shownBefore;
        bool mainInFront;
        bool shownAfter;
    } cases[] = {
        {"pointer left, helper in front", 0, false, true, false, false},
        {"pointer entered the hidden rectangle", 0, true, false, false, true},
        {"pointer left while the window itself is in front", 0, false, true, true, true},
        {"menu open", MenuLoopActive, false, true, false, true},
        {"modal dialog open", ModalDialogOpen, false, true, false, true},
        {"command running", CommandInProgress, false, true, false, true},
        {"called up at the pointer", ShownAtCursor, false, true, false, true},
        {"a dialog never loses its owner", ModalDialogOpen, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Cleared first, since losing the focus with AutoHideActive left over from the row before
        // could hide the window during the set-up.
        RunModeFlags = 0;
        ShowWindow(window, SW_SHOW);
        if (c.mainInFront) {
            SetForegroundWindow(window);
            pump();
        } else {
            activateHelper();
        }
        if (!c.shownBefore) {
            ShowWindow(window, SW_HIDE);
        }
        // A hidden window keeps its rectangle, so the pointer can be aimed at the place where it
        // would appear.
        const RECT rect = frame();
        if (c.pointerInside) {
            SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        } else {
            SetCursorPos(rect.right + 40, rect.bottom + 40);
        }
        RunModeFlags = AutoHideActive | c.flags;
        // The tick is a direct call, so the result does not depend on the pace of a real timer.
        mainTimerProc(window, WM_TIMER, AutoHideTimerId, 0);
        EXPECT_EQ(IsWindowVisible(window) != FALSE, c.shownAfter) << c.what;
    }
}

// The top left corner must land exactly on the pointer, with ShownAtCursor marking the place as
// temporary. While that flag is set the remembered place stays the one from before the call-up;
// losing the focus returns the window to it and clears the flag.
TEST_F(WindowStatesTest, CallUpPutsTheCornerAtThePointerAndFocusLossPutsItBack)
{
    moveWindowTo(120, 140);
    const RECT before = frame();
    SetCursorPos(333, 222);
    SendMessageA(window, WM_HOTKEY, 205, 0);
    pump();
    EXPECT_EQ(frame().left, 333);
    EXPECT_EQ(frame().top, 222);
    EXPECT_TRUE(hasRunMode(ShownAtCursor));
    EXPECT_TRUE(IsWindowVisible(window));

    moveWindowTo(400, 300);  // a move meanwhile is not remembered
    POINT remembered = {};
    ASSERT_TRUE(rememberedWindowPlace(&remembered));
    EXPECT_EQ(remembered.x, before.left);
    EXPECT_EQ(remembered.y, before.top);

    activateHelper();
    EXPECT_EQ(frame().left, before.left);
    EXPECT_EQ(frame().top, before.top);
    EXPECT_FALSE(hasRunMode(ShownAtCursor));
    EXPECT_TRUE(boxes.empty());
}

// With its corner at the pointer, only five pixels of the window would be inside each way, so it
// is pushed back until its edges meet those of the work area. For a work area ending at 1024 and a
// window 300 wide, left becomes 724 instead of 1019.
TEST_F(WindowStatesTest, CallUpNearTheCornerStaysInsideTheWorkArea)
{
    const RECT work = workArea();
    const RECT before = frame();
    SetCursorPos(work.right - 5, work.bottom - 5);
    SendMessageA(window, WM_HOTKEY, 205, 0);
    pump();
    EXPECT_EQ(frame().right, work.right);
    EXPECT_EQ(frame().bottom, work.bottom);
    EXPECT_EQ(frame().right - frame().left, before.right - before.left) << "size kept";
}

TEST_F(WindowStatesTest, ShiftSEndsTheCallUpState)
{
    // The flag is set by hand, so the key is tested without a call-up before it.
    setRunMode(ShownAtCursor);
    holdShift(true);
    SendMessageA(window, WM_KEYDOWN, 'S', 0);
    holdShift(false);
    EXPECT_FALSE(hasRunMode(ShownAtCursor));
}

// Keys 1 to 4 choose a corner, W centres across and keeps the top, Q centres down and keeps the
// left. Centring halves the client size, not the frame: with a work area ending at 1024 and a
// client 290 wide, W gives 512 - 145 = 367. Unlike a call-up, these moves change the remembered
// place.
TEST_F(WindowStatesTest, PlacementKeysMoveForGoodByTheirRule)
{
    const RECT work = workArea();
    const RECT start = {200, 150, 0, 0};
    moveWindowTo(start.left, start.top);
    RECT client = {};
    GetClientRect(window, &client);
    const RECT rect = frame();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    struct Case {
        WPARAM key;
        int left;
        int top;
    } cases[] = {
        {'1', std::max<int>(0, work.left), std::max<int>(0, work.top)},
        {'2', work.right - width, std::max<int>(0, work.top)},
        {'3', std::max<int>(0, work.left), work.bottom - height},
        {'4', work.right - width, work.bottom - height},
        {'W', work.right / 2 - client.right / 2, static_cast<int>(start.top)},
        {'Q', static_cast<int>(start.left), work.bottom / 2 - client.bottom / 2},
    };
    for (const Case& c : cases) {
        // Back to the start each time, because W and Q keep one coordinate of the place they find.
        moveWindowTo(start.left, start.top);
        holdShift(true);
        SendMessageA(window, WM_KEYDOWN, c.key, 0);
        holdShift(false);
        pump();
        EXPECT_EQ(frame().left, c.left) << static_cast<char>(c.key);
        EXPECT_EQ(frame().top, c.top) << static_cast<char>(c.key);
        EXPECT_FALSE(hasRunMode(ShownAtCursor)) << "placement keys move for good";
        POINT remembered = {};
        ASSERT_TRUE(rememberedWindowPlace(&remembered));
        EXPECT_EQ(remembered.x, c.left) << static_cast<char>(c.key);
    }
    EXPECT_TRUE(boxes.empty());
}

// An edge that sticks out is brought back to the border of the work area. A window wider than that
// area cannot have both sides inside, and then the right one is aligned: for an area from 0 to
// 1024, the window of 1124 ends up at left -100.
TEST_F(WindowStatesTest, KeepInWorkAreaPullsEachEdgeBackAndTheRightEdgeWins)
{
    const RECT work = workArea();
    const int workWidth = work.right - work.left;
    struct Case {
        const char* what;
        RECT place;  // left, top, width, height
        bool moves;
        int left;
        int top;
    } cases[] = {
        {"inside", {100, 100, 200, 100}, false, 100, 100},
        {"over the left edge", {work.left - 50, 100, 200, 100}, true, work.left, 100},
        {"over the right edge", {work.right - 150, 100, 200, 100}, true, work.right - 200, 100},
        {"over the top edge", {100, work.top - 30, 200, 100}, true, 100, work.top},
        {"over the bottom edge", {100, work.bottom - 40, 200, 100}, true, 100, work.bottom - 100},
        {"wider than the work area", {work.left - 10, 100, workWidth + 100, 100}, true, work.right - workWidth - 100,
         100},
    };
    for (const Case& c : cases) {
        // A popup without a caption is used so that the minimum width of captioned windows does
        // not apply.
        HWND box = CreateWindowExA(0, "STATIC", "", WS_POPUP, c.place.left, c.place.top, c.place.right,
                                   c.place.bottom, nullptr, nullptr, ProgramInstance, nullptr);
        ASSERT_NE(box, nullptr);
        RECT made = {};
        GetWindowRect(box, &made);
        ASSERT_EQ(made.right - made.left, c.place.right) << c.what << ": the test needs the exact size";
        // The return value tells whether the window had to be moved, so the row that lies inside
        // must give false.
        EXPECT_EQ(keepInWorkArea(box), c.moves) << c.what;
        RECT after = {};
        GetWindowRect(box, &after);
        EXPECT_EQ(after.left, c.left) << c.what;
        EXPECT_EQ(after.top, c.top) << c.what;
        DestroyWindow(box);
    }
}

// 20, 128 and 255 read back unchanged, while 19, 0, -1 and 256 all read back as 255, fully opaque.
TEST_F(WindowStatesTest, TransparencyReadsBackAndTooLowValuesLeaveTheWindowOpaque)
{
    struct Case {
        int32_t alpha;
        BYTE readBack;
    } cases[] = {{20, 20}, {128, 128}, {255, 255}, {19, 255}, {0, 255}, {-1, 255}, {256, 255}};
    for (const Case& c : cases) {
        applyTransparency(window, 128);  // something else first, so a no-op cannot pass
        // 20 and 128 must report success; for the rows that read back 255 the return value is left
        // open.
        EXPECT_TRUE(applyTransparency(window, c.alpha) || c.readBack == 255) << c.alpha;
        COLORREF key = 0;
        BYTE alpha = 0;
        DWORD flags = 0;
        ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags)) << c.alpha;
        EXPECT_EQ(alpha, c.readBack) << c.alpha;
        EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA)) << c.alpha;
    }
}

// A plain move becomes the remembered place at once. After that, losing the focus hides the window
// under AutoHideActive, unless an open dialog or a running command holds it on screen.
TEST_F(WindowStatesTest, MoveIsRememberedAndFocusLossHidesUnderAutoHide)
{
    moveWindowTo(150, 160);
    POINT remembered = {};
    ASSERT_TRUE(rememberedWindowPlace(&remembered));
    EXPECT_EQ(remembered.x, 150);
    EXPECT_EQ(remembered.y, 160);

    struct Case {
        const char* what;
        uint32_t flags;
        bool hidden;
    } cases[] = {
        {"auto-hide on", AutoHideActive, true},
        {"auto-hide off", 0, false},
        {"auto-hide on, a dialog open", AutoHideActive | ModalDialogOpen, false},
        {"auto-hide on, a command running", AutoHideActive | CommandInProgress, false},
    };
    for (const Case& c : cases) {
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        SetFocus(window);
        pump();
        // Set only once the window has the focus, so the set-up runs before these flags count and
        // the switch to the helper is what they act on.
        RunModeFlags = c.flags;
        activateHelper();
        EXPECT_EQ(IsWindowVisible(window) == FALSE, c.hidden) << c.what;
    }
}
}  // namespace
