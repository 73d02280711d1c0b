/*
 * Builds a main window with its state handling, a layer dialog and a helper window for each test,
 * and takes them apart again. SetUp puts local functions in place of two system calls, lets the
 * base fixture make its window, then replaces that window by one created after the state parts are
 * wired. The static members link tests and replacement functions: held keys and the notify answer
 * go in, recorded tray icon calls come out.
 */
#include "states_fixture.h"

#include <algorithm>

#include "app/main_messages.h"
#include "app/states_parts.h"
#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/window_timer_ids.h"
#include "win/program_windows.h"

std::vector<int> StatesTest::heldKeys;
std::vector<NotifyCall> StatesTest::notifyCalls;
BOOL StatesTest::notifyAnswer = TRUE;

namespace {
SHORT WINAPI heldKeyState(int key)
{
    const auto& held = StatesTest::heldKeys;
    // The high bit marks a key that is down, as in the system's own key-state calls.
    return std::find(held.begin(), held.end(), key) != held.end() ? static_cast<SHORT>(0x8000) : 0;
}

BOOL WINAPI recordNotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    StatesTest::notifyCalls.push_back({message, *data});
    return StatesTest::notifyAnswer;
}

}  // namespace

void StatesTest::SetUp()
{
    heldKeys.clear();
    notifyCalls.clear();
    notifyAnswer = TRUE;
    TestSystemInUse.keyState = heldKeyState;
    TestSystemInUse.notifyIcon = recordNotifyIcon;
    // Both globals are overwritten below; TearDown puts these copies back after the base has
    // finished.
    savedStates_ = WindowStates;
    savedDrag_ = WindowDrag;
    WindowTest::SetUp();
    // The window again, now with the states in its parts (WM_CREATE adds the tray icon).
    DestroyWindow(window);
    pump();
    WindowStates = WindowStateData{};
    WindowDrag = DragState{};
    // Emptied once the first window is gone, so the list holds only calls made from here on.
    notifyCalls.clear();
    // Wiring has to precede createMainWindow, because WM_CREATE is handled inside that call.
    installStatesParts();
    wireMainWindow();
    window = createMainWindow(ProgramInstance, mainWindowProc);
    ASSERT_NE(window, nullptr);
    MainWindow = window;
    strip = TabStrip.Window;
    layer = CreateDialogParamA(ProgramInstance, "LAYER_DIALOG", window, layerDialogProc, 0);
    ASSERT_NE(layer, nullptr);
    LayerDialog = layer;
    LayerActivation = 0;
    // One helper for the whole run: destroying a window that had the focus costs Wine
    // seconds.
    static HWND sharedHelper = nullptr;
    // The shared handle outlives a test, so the window behind it is checked and made again if it
    // is gone.
    if (sharedHelper == nullptr || !IsWindow(sharedHelper)) {
        sharedHelper = CreateWindowExA(0, "STATIC", "helper", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 700, 200, 120,
                                       nullptr, nullptr, ProgramInstance, nullptr);
    }
    helper = sharedHelper;
    ASSERT_NE(helper, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    pump();
}

void StatesTest::TearDown()
{
    // The key table belongs to the thread, not the window; a Shift left down would reach the next
    // test.
    holdShift(false);
    if (window != nullptr) {
        KillTimer(window, AutoHideTimerId);
    }
    ReleaseCapture();
    // A test may already have destroyed the layer, alone or together with its owner.
    if (layer != nullptr && IsWindow(layer)) {
        DestroyWindow(layer);
    }
    LayerDialog = nullptr;
    WindowTest::TearDown();
    WindowStates = savedStates_;
    WindowDrag = savedDrag_;
    TestSystemInUse.keyState = nullptr;
    TestSystemInUse.notifyIcon = nullptr;
    RunModeFlags = 0;
}

void StatesTest::hold(std::initializer_list<int> keys) { heldKeys.assign(keys.begin(), keys.end()); }

void StatesTest::holdShift(bool down)
{
    BYTE keys[256] = {};
    // The whole table is read first so that the other keys keep their state when it is written
    // back.
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    keys[VK_LSHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

RECT StatesTest::workArea()
{
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

RECT StatesTest::frame() const
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

void StatesTest::moveWindowTo(int left, int top)
{
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
}

void StatesTest::activateHelper()
{
    SetForegroundWindow(helper);
    // The system may refuse SetForegroundWindow; these two calls work within the thread and move
    // activation and focus anyway.
    SetActiveWindow(helper);
    SetFocus(helper);
    pump();
}
