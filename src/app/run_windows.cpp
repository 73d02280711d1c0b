#include "app/run_windows.h"

#include "app/grid_parts.h"
#include "app/lifecycle.h"
#include "app/main_messages.h"
#include "app/schedule_parts.h"
#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "popup/popup_menu_list.h"
#include "schedule/with_run_dialogs.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "win/program_windows.h"
#include "win/system_library.h"

namespace {
constexpr DWORD ShutdownLevel = 0x3FF;  // asked to end before ordinary applications

void askToEndEarlyAtShutdown()
{
    LibraryHandle kernel(loadSystemLibrary("kernel32.dll"));
    auto setParameters = kernel.function<BOOL(WINAPI*)(DWORD, DWORD)>("SetProcessShutdownParameters");
    if (setParameters != nullptr) {
        setParameters(ShutdownLevel, 0);
    }
}

void unregisterFileHotkeys(HWND window)
{
    for (int id = 0xFF; id <= 0x103; ++id) {
        UnregisterHotKey(window, id);
    }
    UnregisterHotKey(window, 0x85);
}

int runMessageLoop()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageA(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            break;
        }
        routeMessage(message);
    }
    return got == -1 ? 0 : static_cast<int>(message.wParam);
}
}

void routeMessage(MSG& message)
{
    if (LayerDialog != nullptr && message.hwnd == LayerDialog && message.message == WM_KEYDOWN) {
        message.hwnd = MainWindow;
    }
    if (LayerDialog != nullptr && IsDialogMessageA(LayerDialog, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

int runWindows(HINSTANCE instance, const StartSwitches& switches)
{
    wireMainWindow();
    MainWindow = createMainWindow(instance, mainWindowProc);
    if (MainWindow == nullptr) {
        return 0;
    }
    LayerDialog = CreateDialogParamA(instance, "LAYER_DIALOG", MainWindow, layerDialogProc, 0);

    prepareEarly(instance);
    setDefaultSettings();
    setDefaultStyles();
    if (LayeredWindowAttributes != nullptr) {
        LayeredWindowAttributes(MainWindow, 0, 255, LWA_ALPHA);
    }
    askToEndEarlyAtShutdown();
    installDefaultPopupMenuList();
    initialise();

    startWithRunAtStart(MainWindow);
    if (switches.startup && !hasRunMode(MobileMode | ViewMode)) {
        startTimerOnWindow(MainWindow, true);
    }

    prepareGridDrawing(MainWindow);
    InvalidateRect(MainWindow, nullptr, FALSE);
    if (MainChildren.StatusBar != nullptr) {
        InvalidateRect(MainChildren.StatusBar, nullptr, FALSE);
    }
    ShowWindow(MainWindow, SW_SHOW);
    int exitCode = runMessageLoop();

    closeWithRunStartDialog();
    unregisterFileHotkeys(MainWindow);
    releaseLayeredWindowFunction();
    MainWindow = nullptr;
    LayerDialog = nullptr;
    return exitCode;
}
