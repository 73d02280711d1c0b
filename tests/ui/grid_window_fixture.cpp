/*
 * Creates one set of real windows for a whole suite and puts it in the program's globals before
 * each test. SetUpTestSuite and TearDownTestSuite own the windows; SetUp brings them back to the
 * standard style, position and grid, since the previous test may have changed all of these. Posted
 * messages and timers wait until a test calls pump, because nothing else here runs a message loop.
 */
#include "grid_window_fixture.h"

#include <commctrl.h>

#include "settings/settings_tables.h"
#include "ui/render_grid.h"
#include "ui/style_apply.h"
#include "ui/style_records.h"

namespace render_test {

namespace {

constexpr char TestWindowClass[] = "ZELK_GRID_TEST";

LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Claims that the background is erased, so Windows paints nothing under the grid and paintGrid
    // must cover the whole area.
    if (message == WM_ERASEBKGND) {
        return 1;
    }
    if (message == WM_PAINT) {
        paintGrid(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND GridWindowFixture::main = nullptr;
HWND GridWindowFixture::status = nullptr;
HWND GridWindowFixture::scrollBar = nullptr;
HWND GridWindowFixture::strip = nullptr;
HWND GridWindowFixture::tooltip = nullptr;
HMENU GridWindowFixture::menu = nullptr;

void GridWindowFixture::SetUpTestSuite()
{
    // The status bar, tab and tooltip classes must be registered before windows of those classes
    // are created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = testWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = TestWindowClass;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&windowClass);
    menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "File");
    main = CreateWindowExA(0, TestWindowClass, "grid", WS_CAPTION | WS_SYSMENU, 30, 30, 378, 330, nullptr, menu,
                           GetModuleHandleA(nullptr), nullptr);
    status = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM, "", main, 2);
    // Fits the standard grid: it starts at 6 * 60 = 360, below the 30 pixels of tab strip, and is
    // 5 * 60 = 300 high.
    scrollBar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 360, 30, 18, 300, main,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    strip = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 378, 30, main, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    addTab(strip, "Tab1", 0);
    tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, main, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(main, SW_SHOWNOACTIVATE);
}

void GridWindowFixture::TearDownTestSuite()
{
    if (GetMenu(main) != menu) {
        DestroyMenu(menu);  // a menu the window no longer holds is not destroyed with it
    }
    DestroyWindow(main);
    main = nullptr;
}

void GridWindowFixture::SetUp()
{
    RenderFixture::SetUp();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(currentTab(strip), 0);
    // The suite's windows take the places of the program's.
    MainWindow = main;
    LayerDialog = nullptr;
    MainChildren = MainWindowChildren{};
    MainChildren.StatusBar = status;
    MainChildren.ScrollBar = scrollBar;
    MainChildren.Tooltip = tooltip;
    MainChildren.MenuBar = menu;
    TabStrip.Window = strip;
    scene.draw = newTabLook();
    setInfoDefaults();
    setDefaultStyles(Styles);
    InfoSettings.Style = 0;
    // Undoes whatever style the last test left; the globals above must be in place first, as the
    // style works on them.
    applyStyle(0, 1);
    SetWindowPos(main, nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(tooltip, TTM_ACTIVATE, FALSE, 0);
    // Deleting a tool moves the others up, so index 0 is read until the count is zero.
    while (SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0) > 0) {
        TTTOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageA(tooltip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    Grid = standardGridState();
}

void GridWindowFixture::TearDown()
{
    // A timer left running would redraw the grid during the next test's pump.
    setDesktopRedrawTimer(false);
    clearStyles(Styles);
    RenderFixture::TearDown();
}

void GridWindowFixture::pump(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    // The signed difference stays right when the tick count wraps: 0xFFFFFF00 + 500 becomes 0xF4,
    // still 500 ahead.
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
}

RECT GridWindowFixture::windowRect() const
{
    RECT rect = {};
    GetWindowRect(main, &rect);
    return rect;
}

RECT GridWindowFixture::clientRect() const
{
    RECT rect = {};
    GetClientRect(main, &rect);
    return rect;
}

bool GridWindowFixture::hasCaption() const
{
    // WS_CAPTION consists of two bits, so a window with just a border must not pass.
    return (GetWindowLongPtrA(main, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

}  // namespace render_test
