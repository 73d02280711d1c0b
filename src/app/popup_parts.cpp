#include "app/popup_parts.h"

#include <windows.h>
#include <mmsystem.h>

#include "popup/hotkeys.h"
#include "popup/popup_commands.h"
#include "popup/popup_draw.h"
#include "popup/popup_launcher.h"
#include "popup/popup_menu_list.h"
#include "popup/wheel_press.h"
#include "settings/settings_tables.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
WheelPress Wheel;

bool stringTableCaption(int32_t id, char* caption, size_t capacity)
{
    return LoadStringA(ProgramInstance, static_cast<UINT>(id), caption, static_cast<int>(capacity)) > 0;
}

void onWheelPollTimer(HWND window)
{
    if (wheelPressPoll(Wheel, GetKeyState(VK_MBUTTON) < 0, timeGetTime())) {
        beginWheelOpen(Wheel);
        openPopupLauncher(window);
        endWheelOpen(Wheel);
    }
}

void onRightButtonInMenu(HWND window, WPARAM, LPARAM) { showPopupContextMenu(window); }
bool contextMenuOpen() { return PopupLauncher.ContextMenuOpen; }
void clearContextMenu() { PopupLauncher.ContextMenuOpen = false; }
int appendEntryCommands(HMENU menu) { return appendEntryCommandItems(menu); }
void launchHotkey(HWND, int id) { launchHotKeyFile(id); }
}

void installPopupParts()
{
    PopupMenuCaptions = stringTableCaption;

    WindowPartHooks& window = WindowParts;
    fillPart(window.appendEntryCommands, appendEntryCommands);
    fillPart(window.onPopupCommand, onPopupCommand);
    fillPart(window.measurePopupItem, measurePopupItem);
    fillPart(window.drawPopupItem, drawPopupItem);
    fillPart(window.onPopupRightButton, onRightButtonInMenu);
    fillPart(window.popupContextMenuOpen, contextMenuOpen);
    fillPart(window.clearPopupContextMenu, clearContextMenu);
    fillPart(window.openPopupLauncher, openPopupLauncher);
    fillPart(window.onWheelDoubleClick, openPopupLauncher);
    fillPart(window.onWheelPollTimer, onWheelPollTimer);
    fillPart(window.showHotkeyList, showHotKeyList);
    fillPart(window.launchHotkey, launchHotkey);
    fillPart(window.commandTarget, resolveCommandTarget);
}
