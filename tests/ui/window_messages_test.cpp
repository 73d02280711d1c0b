/*
 * Drives the main window, its tab strip and its status bar with real window messages and checks
 * the results in window state, globals, posted messages and recorded shell calls. SendMessageA
 * returns only after the handler has run, so direct effects can be checked at once, while effects
 * that a handler posts need pump or takePosted first. A menu keeps SendMessageA from returning
 * until it closes, so the menu tests start a timer beforehand whose callback inspects the menu and
 * ends it. Where the answer depends on the mouse, the tests move the actual cursor as well as
 * passing coordinates.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/main_messages.h"
#include "base/run_mode.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "popup/popup_launcher.h"
#include "settings/settings_tables.h"
#include "support/recording_shell.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "ui/grid_layout.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/window_messages.h"
#include "win/dwm_api.h"
#include "win/program_windows.h"

namespace {
using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, ClassStylesAndChildWindowsAreThoseOfTheLauncher)
{
    char name[64];
    GetClassNameA(window, name, sizeof name);
    EXPECT_STREQ(name, "ZELK_WINC");
    EXPECT_EQ(GetClassLongPtrA(window, GCL_STYLE), static_cast<ULONG_PTR>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
    LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(exStyle & WS_EX_ACCEPTFILES);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
    GetWindowTextA(window, name, sizeof name);
    EXPECT_STREQ(name, "Zelk");

    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 378);
    // The status bar's height is measured because it varies with the system; only the 330 above it
    // is fixed.
    EXPECT_EQ(client.bottom, 330 + statusBarClientHeight());

    ASSERT_NE(MainChildren.StatusBar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(MainChildren.StatusBar), 2);
    EXPECT_EQ(GetDlgCtrlID(strip), 3);
    ASSERT_NE(MainChildren.ScrollBar, nullptr);
    RECT bar;
    GetWindowRect(MainChildren.ScrollBar, &bar);
    // Treats the rectangle as two points and turns screen into client coordinates. The bar then
    // ends at 360 + 18 = 378, flush with the client's right edge, and starts at 30, right below
    // the strip.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 360);
    EXPECT_EQ(bar.top, 30);
    EXPECT_EQ(bar.right - bar.left, 18);
    EXPECT_NE(MainChildren.Tooltip, nullptr);
    EXPECT_NE(MainChildren.MenuBar, nullptr);
    EXPECT_EQ(GetMenu(window), MainChildren.MenuBar);
}

TEST_F(MainWindowTest, TitleFollowsTheRunModeWithViewBeforeMobile)
{
    RunModeFlags = MobileMode;
    EXPECT_STREQ(mainWindowTitle(), "Zelk(Mobile - Mode)");
    RunModeFlags = MobileMode | ViewMode;
    EXPECT_STREQ(mainWindowTitle(), "Zelk(View - Mode)");
    RunModeFlags = 0;
    EXPECT_STREQ(mainWindowTitle(), "Zelk");
}

TEST_F(MainWindowTest, MessageTableHoldsEveryMessageOnceAndSwallowsSome)
{
    // A changed table must change this count too, which makes adding or losing a message a
    // deliberate step.
    EXPECT_EQ(mainMessageCount(), 45u);
    struct Case {
        UINT message;
        bool handled;  // false: swallowed (answered 0 without a handler)
    } cases[] = {
        {WM_PAINT, true}, {WM_KEYDOWN, true}, {WM_DROPFILES, true}, {WM_CLOSE, true},
        {WM_ERASEBKGND, false}, {0x8006, false}, {WM_IME_SETCONTEXT, false}, {WM_IME_NOTIFY, true},
    };
    for (const Case& c : cases) {
        MessageHandler handler = nullptr;
        // The return value and the handler say different things: true with a null handler means
        // that the message is listed but swallowed, false means that it isn't listed at all.
        ASSERT_TRUE(findMainMessageHandler(c.message, &handler)) << c.message;
        EXPECT_EQ(handler != nullptr, c.handled) << c.message;
    }
    MessageHandler handler = nullptr;
    EXPECT_FALSE(findMainMessageHandler(0, &handler));
    // Not in the table, although the window does react to it, as the next test shows; it is dealt
    // with apart from the table lookup.
    EXPECT_FALSE(findMainMessageHandler(TaskbarCreatedMessage, &handler));
    EXPECT_FALSE(findMainMessageHandler(WM_TIMER, &handler));
}

TEST_F(MainWindowTest, TaskbarCreatedAddsTheNotifyIconAgain)
{
    // Static, so that the lambda can reach it without a capture; it outlives the test body and is
    // therefore cleared first.
    static std::vector<DWORD> iconCalls;
    iconCalls.clear();
    ASSERT_NE(TaskbarCreatedMessage, 0u);
    RestoreGlobals restore(TestSystemInUse);
    TestSystemInUse.notifyIcon = [](DWORD message, NOTIFYICONDATAA* data) -> BOOL {
        // A call for another window is noted as 0xFFFF, which makes the comparison of the list
        // fail.
        iconCalls.push_back(data->hWnd == MainWindow ? message : 0xFFFF);
        return TRUE;
    };
    SendMessageA(window, TaskbarCreatedMessage, 0, 0);
    // The order counts: the old icon is deleted before the new one is added.
    EXPECT_EQ(iconCalls, (std::vector<DWORD>{NIM_DELETE, NIM_ADD}));
}

// The popup launcher's own context menu, opened over one of its items, must not move the
// item that its commands act on; the menu loop's end and the end of a command forget it.
TEST_F(MainWindowTest, TheLaunchersContextMenuKeepsTheHighlightedItemUntilTheMenuLoopEnds)
{
    // The fixture doesn't reset PopupLauncher, so the test sets its own starting state.
    PopupLauncher.ContextMenuOpen = false;
    // TRUE says that the loop belongs to a menu opened with TrackPopupMenu, not to the menu bar.
    SendMessageA(window, WM_ENTERMENULOOP, TRUE, 0);
    EXPECT_TRUE(hasRunMode(MenuLoopActive));
    SendMessageA(window, WM_MENUSELECT, MAKEWPARAM(4100, 0), 0);
    EXPECT_EQ(MainChildren.HighlightedMenuItem, 4100);
    PopupLauncher.ContextMenuOpen = true;
    SendMessageA(window, WM_MENUSELECT, MAKEWPARAM(1025, 0), 0);
    EXPECT_EQ(MainChildren.HighlightedMenuItem, 4100) << "the item under the context menu";
    SendMessageA(window, WM_EXITMENULOOP, TRUE, 0);
    EXPECT_FALSE(PopupLauncher.ContextMenuOpen);
    EXPECT_FALSE(hasRunMode(MenuLoopActive));

    // Set again because the loop's end has just cleared it; this checks the second way of clearing
    // on its own.
    PopupLauncher.ContextMenuOpen = true;
    SendMessageA(window, 0x8007, 0, 0);  // the end of a command
    EXPECT_FALSE(PopupLauncher.ContextMenuOpen);
    EXPECT_EQ(MainChildren.HighlightedMenuItem, 0);
}

TEST_F(MainWindowTest, InputMethodAndEraseMessagesAreSwallowed)
{
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, 0, 0), 0);
    EXPECT_EQ(SendMessageA(window, WM_IME_STARTCOMPOSITION, 0, 0), 0);
    // WM_IME_NOTIFY has a handler in the message table, so the 0 for these codes is that handler's
    // answer and not the swallowing of a null entry.
    for (WPARAM code = 1; code <= 5; ++code) {
        EXPECT_EQ(SendMessageA(window, WM_IME_NOTIFY, code, 0), 0) << code;
    }
}

TEST_F(MainWindowTest, CaptionCloseButtonHidesTheWindowInsteadOfClosingIt)
{
    // Shown first, or the check for a hidden window would hold without the handler doing anything.
    ShowWindow(window, SW_SHOW);
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(takePosted(window, WM_CLOSE));
}

TEST_F(MainWindowTest, ShutdownRequestsRecordTheirKindAndClose)
{
    // The first four messages set Requested, joined by Forced for 0x8002 and 0x8004 and by Restart
    // for 0x8003 and 0x8004. 0x8005 sets LogOff alone and leaves Requested false, yet it closes
    // the window like the others.
    struct Case {
        UINT message;
        bool requested, forced, restart, logOff;
    } cases[] = {
        {0x8001, true, false, false, false},
        {0x8002, true, true, false, false},
        {0x8003, true, false, true, false},
        {0x8004, true, true, true, false},
        {0x8005, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that no flag of the case before can satisfy a check.
        PendingShutdown = ShutdownRequest{};
        SendMessageA(window, c.message, 0, 0);
        EXPECT_EQ(PendingShutdown.Requested, c.requested) << c.message;
        EXPECT_EQ(PendingShutdown.Forced, c.forced) << c.message;
        EXPECT_EQ(PendingShutdown.Restart, c.restart) << c.message;
        EXPECT_EQ(PendingShutdown.LogOff, c.logOff) << c.message;
        // Taking the message out keeps the window alive for the next case and stops one WM_CLOSE
        // from counting for two.
        EXPECT_TRUE(takePosted(window, WM_CLOSE)) << c.message;
    }
    PendingShutdown = ShutdownRequest{};
}

TEST_F(MainWindowTest, EndOfCommandCancelsModesAndForgetsTheHighlightedItem)
{
    // Non-zero beforehand, so that the 0 afterwards is the handler's doing.
    MainChildren.HighlightedMenuItem = 1234;
    SendMessageA(window, 0x8007, 0, 0);
    EXPECT_EQ(MainChildren.HighlightedMenuItem, 0);
    EXPECT_TRUE(takePosted(window, WM_CANCELMODE));
}

TEST_F(MainWindowTest, EndSessionMarksTheSessionOnlyForATrueWParam)
{
    // The false case must come first, since nothing here clears the flag once the true case has
    // set it. Both cases answer 1.
    EXPECT_EQ(SendMessageA(window, WM_ENDSESSION, 0, 0), 1);
    EXPECT_FALSE(hasRunMode(EndSessionReceived));
    EXPECT_EQ(SendMessageA(window, WM_ENDSESSION, 1, 0), 1);
    EXPECT_TRUE(hasRunMode(EndSessionReceived));
}

TEST_F(MainWindowTest, SizeLaysTheTabStripOverTheWholeWidth)
{
    // Only the message is sent; the window itself keeps its 378 pixel client width. A strip 500
    // wide therefore proves that the layout takes its size from lParam.
    SendMessageA(window, WM_SIZE, 0, MAKELPARAM(500, 400));
    RECT rect;
    GetWindowRect(strip, &rect);
    EXPECT_EQ(rect.right - rect.left, 500);
    EXPECT_EQ(rect.bottom - rect.top, 30);
}

TEST_F(MainWindowTest, SetClientSizeGivesTheExactClientAreaAndIgnoresNegativeHeights)
{
    setClientSize(window, 300, 200);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    // A negative height rejects the whole call: the width stays 300 and doesn't become 100.
    setClientSize(window, 100, -1);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 300);
}
}

namespace {
using MainWindowInputTest = WindowTest;

TEST_F(MainWindowInputTest, WheelOverTheTabStripGoesToTheStrip)
{
    addTabs({"One", "Two"});
    selectTab(strip, 1);
    ShowWindow(window, SW_SHOWNA);
    RECT rect;
    GetWindowRect(strip, &rect);
    // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the strip's window
    // rectangle can be used as it is.
    LPARAM overStrip = MAKELPARAM(rect.left + 5, rect.top + 5);
    // A delta of 120 goes one tab to the left, here from 1 to 0; the -120 further down goes back
    // from 0 to 1.
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), overStrip);
    EXPECT_EQ(current(), 1);  // posted, not yet handled
    pump();
    EXPECT_EQ(current(), 0);
    // Elsewhere, with the left button held, the wheel reaches the strip too.
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, static_cast<WORD>(-120)), MAKELPARAM(-500, -500));
    pump();
    EXPECT_EQ(current(), 1);
}

// The pointer at a point of a window's client area.
void pointerAt(HWND target, int x, int y)
{
    POINT point = {x, y};
    // SetCursorPos wants screen coordinates. Handlers that ask for the pointer's position see this
    // one, whatever the message's lParam says.
    ClientToScreen(target, &point);
    SetCursorPos(point.x, point.y);
}

// An entry of the first tab whose file exists, so that the shell is asked to start it.
std::string addLaunchableEntry(const std::string& folder, const std::string& name)
{
    std::string path = folder + "\\" + name;
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(writeFileBytes(path, "x"));
    ItemFields fields{};
    fillItemTexts(fields, path.c_str(), "", folder.c_str(), 0);
    fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
    addItem(fields, 0, 0, nullptr);
    return path;
}

// Searches all the recorded calls, so an unwanted launch is found wherever it stands in their
// order.
bool namesFile(const std::vector<ShellCall>& calls, const std::string& path)
{
    for (const ShellCall& call : calls) {
        if (call.file == path) {
            return true;
        }
    }
    return false;
}

// Two entries tell the clicks apart: the cursor is on the first for those that must do nothing and
// on the second for those that must launch. A launch of the first at any stage shows in the final
// check.
TEST_F(MainWindowInputTest, OnlyADoubleClickOverTheGridOrEnterLaunches)
{
    resetLaunchSettings();
    RecordingShell shell;
    const std::string folder = freshFolder(currentFolder(), "double_click_entries");
    ASSERT_FALSE(folder.empty());
    addTabs({"One"});
    selectTab(strip, 0);
    const std::string kept = addLaunchableEntry(folder, "kept.txt");
    const std::string started = addLaunchableEntry(folder, "started.txt");
    ShowWindow(window, SW_SHOWNA);
    pump();
    // Clicks that must not start anything are made with the cursor on the first entry.
    Grid.Cursor = {0, 0};
    // The empty part of the strip passes the double click on to the main window.
    pointerAt(window, 100, 100);
    SendMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(300, 10));
    // Over the grid's client area while the pointer itself is over the strip.
    pointerAt(strip, 300, 10);
    // The message says (100, 100), inside the grid, but the pointer is over the strip, and the
    // pointer decides.
    SendMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 100));
    // Over the grid: the cursor's entry starts.
    Grid.Cursor = {1, 0};
    pointerAt(window, 100, 100);
    SendMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 100));
    // Waiting with an assertion also makes sure that the element read next exists.
    ASSERT_TRUE(shell.waitForCalls(1, 20000));
    EXPECT_EQ(shell.calls()[0].file, started);
    // Enter posts the message without a button: it launches wherever the pointer is.
    pointerAt(strip, 300, 10);
    // The key handler only posts the double click, so pump has to run before a launch can be
    // expected.
    SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    pump();
    ASSERT_TRUE(shell.waitForCalls(2, 20000));
    EXPECT_EQ(shell.calls()[1].file, started);
    // Checked last, after both waits, so that launches recorded late count as well.
    EXPECT_FALSE(namesFile(shell.calls(), kept));
    clearItemStore();
    removeTree(folder);
}

// Closes the menu that the right click opened, noting that it was the strip's.
bool menuOfTheStrip = false;
void CALLBACK closeMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer repeats until it is killed, and one without a window is known only by the id passed
    // in here.
    KillTimer(nullptr, timer);
    // Read before EndMenu, while the loop is still running. #32768 is the system's class for menu
    // windows, so both the mode and a real menu must be there.
    menuOfTheStrip = hasRunMode(MenuLoopActive) && FindWindowA("#32768", nullptr) != nullptr;
    EndMenu();
}

TEST_F(MainWindowInputTest, RightClickOnTheEmptyStripOpensTheTabMenuAlsoWithoutTabs)
{
    ShowWindow(window, SW_SHOWNA);
    for (int tabs = 0; tabs < 2; ++tabs) {
        if (tabs == 1) {
            addTabs({"One"});
        }
        menuOfTheStrip = false;
        // Has to be set before the click: the menu's own loop dispatches the timer while
        // SendMessageA below is still waiting.
        SetTimer(nullptr, 0, 200, closeMenu);
        SendMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(300, 10));
        EXPECT_TRUE(menuOfTheStrip) << tabs << " tabs";
        // Once the click has returned, the menu loop is over and its mode must be gone.
        EXPECT_FALSE(hasRunMode(MenuLoopActive));
    }
}

TEST_F(MainWindowInputTest, NoCellTipOverTheStrip)
{
    InfoSettings.Tooltip = 1;
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = MainChildren.Tooltip;
    info.hdr.code = TTN_GETDISPINFOA;
    ShowWindow(window, SW_SHOWNA);
    pump();
    pointerAt(window, 100, 100);
    SendMessageA(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, "Tab->") << "over the grid: the empty cell's tip";
    pointerAt(strip, 300, 10);
    // Reset so that the second answer can't be a leftover of the first. Over the strip the handler
    // must still supply a string, an empty one and not null.
    info.lpszText = nullptr;
    SendMessageA(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, "");
}

TEST_F(MainWindowInputTest, StatusBarDoubleClickMovesItOnlyInUserStyles)
{
    HWND bar = MainChildren.StatusBar;
    InfoSettings.Style = 0;
    InfoSettings.StatusBarBottom = 1;
    SendMessageA(bar, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(InfoSettings.StatusBarBottom, 1);
    // The low two bits hold the bar's position. CCS_BOTTOM is 3 and contains the bit of CCS_TOP,
    // 1, so the masked value is compared whole.
    EXPECT_EQ(GetWindowLongPtrA(bar, GWL_STYLE) & 3, CCS_BOTTOM);

    // With Style 1 each double click toggles the setting and the control's style together: 1 to 0,
    // then back to 1.
    InfoSettings.Style = 1;
    SendMessageA(bar, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(InfoSettings.StatusBarBottom, 0);
    EXPECT_EQ(GetWindowLongPtrA(bar, GWL_STYLE) & 3, CCS_TOP);
    SendMessageA(bar, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(InfoSettings.StatusBarBottom, 1);
    EXPECT_EQ(GetWindowLongPtrA(bar, GWL_STYLE) & 3, CCS_BOTTOM);
    InfoSettings.Style = 0;
}

TEST_F(MainWindowInputTest, SearchHotkeyPostsTheSearchCommand)
{
    SendMessageA(window, WM_HOTKEY, 311, 0);
    MSG message;
    // Taken from the queue and not pumped, so the command is checked without being carried out.
    ASSERT_TRUE(takePosted(window, WM_COMMAND, &message));
    EXPECT_EQ(message.wParam, 32u);
}
}

namespace {
// At namespace scope so that the lambda set as updateLayer can count without a capture.
int gridRedraws = 0;

// A tab of many entries: its scroll range differs from that of an empty tab.
void addEntries(int32_t tab, int count)
{
    for (int i = 0; i < count; ++i) {
        ItemFields fields{};
        lstrcpyA(fields.Name, "entry");
        lstrcpyA(fields.FilePath, "C:\\nowhere\\entry.txt");
        addItem(fields, tab, 0, nullptr);
    }
}

TEST_F(MainWindowInputTest, TabClickArrivesAsSelectionChangeThroughTheMainWindow)
{
    // Every redraw of the grid ends by letting the layer view follow it.
    RestoreGlobals restore(GridWindowSideInUse);
    GridWindowSideInUse.updateLayer = [] { ++gridRedraws; };
    addTabs({"One", "Two"});
    addEntries(1, 40);  // 40 entries in 6 x 5 cells: the second tab scrolls
    selectTab(strip, 0);
    // Sets the starting point: the range of the empty first tab, which the click must then
    // replace.
    updateScrollRange();
    ASSERT_FALSE(Grid.Scroll.Enabled) << "the first tab is empty";
    // Cleared after the preparations, which may redraw the grid themselves.
    gridRedraws = 0;
    TabStrip.EraseNext = false;
    RECT item;
    // The rectangle is in the strip's client coordinates, the same ones that button messages use,
    // so its middle is a click on the second tab.
    ASSERT_TRUE(SendMessageA(strip, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
    LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    // The control tells its parent, the main window, which hands the notification back.
    SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(strip, WM_LBUTTONUP, 0, point);
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(Grid.Scroll.Enabled) << "the range is that of the new tab";
    const GridScroll switched = Grid.Scroll;
    EXPECT_GE(gridRedraws, 1);
    EXPECT_TRUE(TabStrip.EraseNext);

    // Any other notification of the strip only redraws: more entries leave the range as it was.
    addEntries(1, 40);
    gridRedraws = 0;
    TabStrip.EraseNext = false;
    NMHDR other = {strip, 3, static_cast<UINT>(NM_CLICK)};
    SendMessageA(window, WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(Grid.Scroll.Max, switched.Max);
    // Exactly one redraw here, whereas a tab change may cause several.
    EXPECT_EQ(gridRedraws, 1);
    EXPECT_FALSE(TabStrip.EraseNext);
}

// Reads the status bar's menu while it is open, then picks the item at statusMenuChoice
// with the keyboard.
struct StatusMenuSeen {
    // The three lists run in parallel: one index describes the same menu item in each.
    std::vector<UINT> ids;
    std::vector<std::string> captions;
    std::vector<bool> checked;
};
StatusMenuSeen statusMenu;
int statusMenuChoice = 0;

void CALLBACK chooseInStatusMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND popup = FindWindowA("#32768", nullptr);
    // Returning without killing the timer makes it fire again, so the callback keeps trying until
    // the menu is on screen.
    if (popup == nullptr || !IsWindowVisible(popup)) {
        return;
    }
    KillTimer(nullptr, id);
    // Asks the popup window for the menu it displays, since the test holds no handle to it.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char caption[64] = "";
        GetMenuStringA(menu, i, caption, sizeof caption, MF_BYPOSITION);
        statusMenu.ids.push_back(GetMenuItemID(menu, i));
        statusMenu.captions.push_back(caption);
        statusMenu.checked.push_back((GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) != 0);
    }
    // Nothing is highlighted at first, so the first Down reaches item 0 and item n needs n + 1
    // presses; choice 1 takes two.
    for (int i = 0; i <= statusMenuChoice; ++i) {
        // Posted and not sent, because the menu's loop reads its keys from the queue once this
        // callback has returned.
        PostMessageA(popup, WM_KEYDOWN, VK_DOWN, 0);
    }
    PostMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
}

TEST_F(MainWindowInputTest, StatusBarRightPressOffersShowAndHideForTheMainWindow)
{
    // The first case starts with the bar shown and picks item 1, which hides it; the second starts
    // hidden and picks item 0, which shows it.
    struct Case {
        int32_t shown;
        int choice;
        int32_t shownAfter;
    } cases[] = {{1, 1, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        InfoSettings.StatusBarShow = c.shown;
        // The callback appends, so the lists of the case before must go.
        statusMenu = StatusMenuSeen{};
        statusMenuChoice = c.choice;
        SetTimer(nullptr, 0, 50, chooseInStatusMenu);
        SendMessageA(MainChildren.StatusBar, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        pump();  // the chosen command reaches the menu's owner
        EXPECT_EQ(statusMenu.ids, (std::vector<UINT>{1087, 1088})) << c.shown;
        EXPECT_EQ(statusMenu.captions, (std::vector<std::string>{"表示", "非表示"}));
        // The check mark gives the state before the choice: a shown bar marks the first item, a
        // hidden one the second.
        EXPECT_EQ(statusMenu.checked, (std::vector<bool>{c.shown != 0, c.shown == 0}));
        EXPECT_EQ(InfoSettings.StatusBarShow, c.shownAfter) << c.shown;
    }
}
}
