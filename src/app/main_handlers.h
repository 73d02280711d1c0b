#pragma once
// The main window's messages that need the parts above the window (the window states, the
// popup launcher, the hook library, the synchronisation): each handler calls the parts in
// order, the window's own handler among them where it has one.

#include <windows.h>

namespace ProgramHandlers {
LRESULT onDrawItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMeasureItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onActivate(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onLeftButtonUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onRightButtonUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMouseMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onKeyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMenuSelect(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMenuRightButtonUp(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onTaskbarCreated(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onSystemCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onHotKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onKillFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onEnterMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onExitMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onNotifyIcon(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onCommandEnded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT onWheelDoubleClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}
