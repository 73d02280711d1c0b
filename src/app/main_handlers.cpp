#include "app/main_handlers.h"

#include "popup/hook_loader.h"
#include "popup/hotkeys.h"
#include "popup/popup_commands.h"
#include "popup/popup_draw.h"
#include "popup/popup_launcher.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/context_menu.h"
#include "ui/grid_input.h"
#include "ui/keyboard.h"
#include "ui/notify_icon.h"
#include "ui/window_drag.h"
#include "ui/window_messages.h"
#include "ui/window_states.h"
#include "win/scoped_win.h"

namespace {
constexpr int HotkeyListHotkey = 133;
constexpr int CallUpHotkey = 205;
constexpr int PopupLauncherHotkey = 230;
constexpr int SearchHotkey = 311;
constexpr int FirstFileHotkey = 255;
constexpr int LastFileHotkey = 259;
constexpr WPARAM SearchCommand = 32;
}

namespace ProgramHandlers {
LRESULT onDrawItem(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item != nullptr && item->CtlType == ODT_MENU) {
        return drawPopupItem(item);
    }
    return MainHandlers::onDrawItem(window, message, wParam, lParam);
}

LRESULT onMeasureItem(HWND, UINT, WPARAM, LPARAM lParam)
{
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    return item != nullptr && measurePopupItem(item);
}

LRESULT onActivate(HWND window, UINT, WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) != WA_INACTIVE) {
        onMainActivate(window, wParam);
        reclaimHookTarget(window);
    }
    return 0;
}

// The click selects the cell under it, then may start dragging the window.
LRESULT onLeftButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainHandlers::onLeftButtonDown(window, message, wParam, lParam);
    startWindowDrag(window, lParam);
    return 0;
}

LRESULT onLeftButtonUp(HWND window, UINT, WPARAM, LPARAM)
{
    endWindowDrag(window);
    return 0;
}

// Over the grid: the popup launcher's entry items, then the window's own menus.
LRESULT onRightButtonUp(HWND window, UINT, WPARAM wParam, LPARAM lParam)
{
    if (passRightButtonToStrip(window, wParam, lParam) || !isPointerOverGrid()) {
        return 0;
    }
    ScopedMenu entryItems(CreatePopupMenu());
    if (entryItems && appendEntryCommandItems(entryItems.get()) > 0) {
        showGridContextMenu(window, entryItems.release());
    }
    return 0;
}

LRESULT onMouseMove(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (onWindowDragMove(window, wParam, lParam)) {
        return 0;
    }
    return MainHandlers::onMouseMove(window, message, wParam, lParam);
}

LRESULT onKeyDown(HWND window, UINT, WPARAM key, LPARAM)
{
    if (!onMainKeyDown(window, key) && GetKeyState(VK_SHIFT) < 0) {
        placeByKey(window, key);
    }
    return 0;
}

// The launcher's own context menu keeps the item that was highlighted under it.
LRESULT onMenuSelect(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!PopupLauncher.ContextMenuOpen) {
        MainHandlers::onMenuSelect(window, message, wParam, lParam);
    }
    return 0;
}

LRESULT onMenuRightButtonUp(HWND window, UINT, WPARAM, LPARAM)
{
    showPopupContextMenu(window);
    return 0;
}

LRESULT onCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT created = MainHandlers::onCreate(window, message, wParam, lParam);
    if (created == 0) {
        addNotifyIcon(window);
    }
    return created;
}

LRESULT onTaskbarCreated(HWND window, UINT, WPARAM, LPARAM)
{
    readdNotifyIcon(window);
    return 0;
}

LRESULT onMove(HWND window, UINT, WPARAM, LPARAM)
{
    onMainMove(window);
    return 0;
}

// The caption's close button hides the window.
LRESULT onSystemCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        hideMainWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT onHotKey(HWND window, UINT, WPARAM wParam, LPARAM)
{
    const int id = static_cast<int>(wParam);
    switch (id) {
    case HotkeyListHotkey:
        showHotKeyList(window);
        break;
    case CallUpHotkey:
        callUpAtPointer(window);
        break;
    case PopupLauncherHotkey:
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        openPopupLauncher(window);
        break;
    case SearchHotkey:
        PostMessageA(window, WM_COMMAND, SearchCommand, 0);
        break;
    default:
        if (id >= FirstFileHotkey && id <= LastFileHotkey) {
            launchHotKeyFile(id);
        }
        break;
    }
    return 0;
}

LRESULT onKillFocus(HWND window, UINT, WPARAM, LPARAM)
{
    onMainKillFocus(window);
    return 0;
}

LRESULT onEnterMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    setHookMenuOpen(true);
    return MainHandlers::onEnterMenuLoop(window, message, wParam, lParam);
}

LRESULT onExitMenuLoop(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    setHookMenuOpen(false);
    MainHandlers::onExitMenuLoop(window, message, wParam, lParam);
    PopupLauncher.ContextMenuOpen = false;
    return 0;
}

LRESULT onNotifyIcon(HWND window, UINT, WPARAM wParam, LPARAM lParam)
{
    return onNotifyIconMessage(window, wParam, lParam);
}

LRESULT onCommandEnded(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PopupLauncher.ContextMenuOpen = false;
    return MainHandlers::onCommandEnded(window, message, wParam, lParam);
}

LRESULT onWheelDoubleClick(HWND window, UINT, WPARAM, LPARAM)
{
    if (InfoSettings.UseMouseWheelDblClk != 0) {
        openPopupLauncher(window);
    }
    return 0;
}
}
