#include "ui/main_window.h"

#include <commctrl.h>

#include "base/run_mode.h"
#include "ui/status_bar.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_proc.h"
#include "ui/tooltip.h"
#include "ui/grid_input.h"
#include "ui/render_buffers.h"
#include "win/program_windows.h"

ShutdownRequest PendingShutdown;

namespace {
constexpr DWORD MainWindowExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES;
constexpr DWORD MainWindowStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD ScrollBarStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;

bool registerMainWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszMenuName = "ZELK_MAIN_MENU";
    windowClass.lpszClassName = MainWindowClassName;
    if (RegisterClassExA(&windowClass) != 0) {
        return true;
    }
    // A second window in the same process (tests) finds the class already there.
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
}

const char* mainWindowTitle()
{
    if (hasRunMode(ViewMode)) {
        return "Zelk(View - Mode)";
    }
    if (hasRunMode(MobileMode)) {
        return "Zelk(Mobile - Mode)";
    }
    return "Zelk";
}

int statusBarClientHeight()
{
    RECT client = {};
    if (MainChildren.StatusBar == nullptr || !GetClientRect(MainChildren.StatusBar, &client)) {
        return 0;
    }
    return client.bottom - client.top;
}

HWND createMainWindow(HINSTANCE instance, WNDPROC procedure)
{
    if (!registerMainWindowClass(instance, procedure)) {
        return nullptr;
    }
    HWND window = CreateWindowExA(MainWindowExStyle, MainWindowClassName, mainWindowTitle(),
                                  MainWindowStyle, MainWindowLeft, MainWindowTop, MainClientWidth,
                                  MainClientHeight, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    setClientSize(window, MainClientWidth, MainClientHeight + statusBarClientHeight());
    return window;
}

LRESULT onMainWindowCreate(HWND window)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));

    MainChildren.StatusBar = createStatusBar(window);
    createStatusBuffer(window, MainClientWidth, TabStripHeight);

    MainChildren.Tooltip = createGridTooltip(window, instance);
    registerCellTools(window);
    if (MainChildren.Tooltip != nullptr) {
        SetWindowPos(MainChildren.Tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    MainChildren.ScrollBar = CreateWindowExA(0, "SCROLLBAR", "", ScrollBarStyle, ScrollBarLeft, ScrollBarTop,
                                             ScrollBarWidth, ScrollBarHeight, window, nullptr, instance, nullptr);
    createTabStrip(window, instance, tabStripProc);
    MainChildren.MenuBar = GetMenu(window);
    createBackBuffers(window, 500, 500);
    return 0;
}

void destroyMainChildWindows()
{
    HWND* children[] = {&MainChildren.StatusBar, &MainChildren.ScrollBar, &MainChildren.Tooltip};
    for (HWND* child : children) {
        if (*child != nullptr) {
            DestroyWindow(*child);
            *child = nullptr;
        }
    }
}
