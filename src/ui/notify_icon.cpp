#include "ui/notify_icon.h"

#include <cstring>

#include "base/run_mode.h"
#include "ui/context_menu.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/window_states.h"
#include "win/program_windows.h"
#include "win/system_calls.h"

static_assert(sizeof(NOTIFYICONDATAA) == 528, "the record the shell expects of a 64-bit program");

NOTIFYICONDATAA notifyIconRecord(HWND window)
{
    NOTIFYICONDATAA record = {};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uID = NotifyIconId;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = NotifyIconCallback;
    HINSTANCE instance = window != nullptr ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE))
                                           : nullptr;
    record.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    const char* title = mainWindowTitle();
    std::strncpy(record.szTip, title, sizeof record.szTip - 1);
    return record;
}

bool addNotifyIcon(HWND window)
{
    NOTIFYICONDATAA record = notifyIconRecord(window);
    return systemNotifyIcon(NIM_ADD, &record) != FALSE;
}

void readdNotifyIcon(HWND window)
{
    removeNotifyIcon(window);
    addNotifyIcon(window);
}

void removeNotifyIcon(HWND window)
{
    NOTIFYICONDATAA record = notifyIconRecord(window);
    systemNotifyIcon(NIM_DELETE, &record);
}

namespace {
void showWithLayer(HWND window)
{
    showMainWindow(window);
    if (layerDialogUsable() && LayerDialog != nullptr && !IsWindowVisible(LayerDialog)) {
        refreshLayerDialog();
        redrawGrid();
        InvalidateRect(window, nullptr, FALSE);
    }
}

void trackMainMenu(HWND window)
{
    HMENU menu = buildMainMenu();
    showMainWindow(window);
    if (menu == nullptr) {
        return;
    }
    POINT pointer = {};
    GetCursorPos(&pointer);
    TrackPopupMenu(menu, TPM_BOTTOMALIGN, pointer.x, pointer.y, 0, window, nullptr);
    PostMessageA(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
}
}  // namespace

LRESULT onNotifyIconMessage(HWND window, WPARAM, LPARAM lParam)
{
    switch (static_cast<UINT>(lParam)) {
    case WM_LBUTTONUP: showWithLayer(window); break;
    case WM_RBUTTONUP: trackMainMenu(window); break;
    default: break;
    }
    return 0;
}
