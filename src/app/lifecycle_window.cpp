#include "app/lifecycle_window.h"

#include <commctrl.h>

#include "popup/hook_loader.h"
#include "popup/hotkeys.h"
#include "settings/settings_tables.h"
#include "win/scoped_win.h"

void killMainWindowTimers(HWND window)
{
    for (UINT_PTR timer : MainWindowTimers) {
        KillTimer(window, timer);
    }
}

void releaseHotkeysAndHook(HWND window)
{
    unregisterLaunchHotKeys();
    unloadHookLibrary();
    KillTimer(window, 1);
    UnregisterHotKey(window, MainHotKeyId);
    UnregisterHotKey(window, PopupMenuHotKeyId);
    UnregisterHotKey(window, DialogSearchHotKeyId);
}

bool registerSettingHotkey(HWND window, int id, int32_t value)
{
    if (value == 0) {
        return false;
    }
    return RegisterHotKey(window, id, hotkeyModifiers(value), static_cast<UINT>(value) & 0xFF) != FALSE;
}

void placeMainWindow(HWND window, int x, int y)
{
    HWND order = InfoSettings.TopMost != 0 ? HWND_TOPMOST : HWND_NOTOPMOST;
    SetWindowPos(window, order, x, y, 0, 0, SWP_NOSIZE);
}

void centreMainWindow(HWND window)
{
    int width = 0;
    int height = 0;
    {
        ScopedWindowDc dc(window);
        if (!dc) {
            return;
        }
        width = GetDeviceCaps(dc.get(), HORZRES);
        height = GetDeviceCaps(dc.get(), VERTRES);
    }
    RECT client{};
    GetClientRect(window, &client);
    int x = (width >> 1) - ((client.right - client.left) >> 1);
    int y = (height >> 1) - ((client.bottom - client.top) >> 1);
    placeMainWindow(window, x, y);
}
