#pragma once
// The main window's custom messages and its handlers, one per message, for what the window
// and the grid do themselves (the program's message table puts them in order, beside the
// handlers of the window states, the popup launcher and the hooks).

#include <windows.h>

// Posted to the main window (wParam and lParam 0).
constexpr UINT ShutdownMessage = 0x8001;
constexpr UINT ForcedShutdownMessage = 0x8002;
constexpr UINT RestartMessage = 0x8003;
constexpr UINT ForcedRestartMessage = 0x8004;
constexpr UINT LogOffMessage = 0x8005;
constexpr UINT IgnoredMessage = 0x8006;
constexpr UINT CommandEndedMessage = 0x8007;
constexpr UINT WheelDoubleClickMessage = 0x800A;
constexpr UINT NotifyIconMessage = 0x8064;

using MessageHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct MessageEntry {
    UINT Message;
    MessageHandler Handler;  // nullptr: the message is swallowed (0)
};

// WM_RBUTTONUP where the tab control lets the mouse through: sent on to the strip, true.
bool passRightButtonToStrip(HWND window, WPARAM wParam, LPARAM lParam);

namespace MainHandlers {
LRESULT onPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onDrawItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMouseMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonDoubleClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMouseWheel(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onCommandMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMenuSelect(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onVerticalScroll(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onDropFilesMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onSize(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onEnterMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onExitMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onShutdownRequest(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onCommandEnded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onImeNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}
