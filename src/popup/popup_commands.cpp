#include "popup/popup_commands.h"

#include "win/program_windows.h"
#include "win/system_calls.h"
#include "launch/launch_request.h"
#include "model/item_store.h"
#include "ui/tab_strip.h"
#include "popup/hook_loader.h"
#include "popup/popup_entry_ids.h"
#include "popup/popup_launcher.h"
#include "popup/popup_menu_list.h"
#include "popup/popup_parameters.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"

namespace {
constexpr int FirstAlwaysAdministratorVersion = 12;
}

int appendEntryCommandItems(HMENU menu)
{
    int appended = 0;
    for (int32_t i = 0; i < PopupMenuList.Count && i < PopupMenuCapacity; ++i) {
        const PopupMenuItem& row = PopupMenuList.Items[i];
        BOOL done = row.PopupMenuID == SeparatorMenuId
                        ? AppendMenuA(menu, MF_SEPARATOR, 0, nullptr)
                        : AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(row.PopupMenuID), row.PopupMenuName);
        appended += done ? 1 : 0;
    }
    return appended;
}

HMENU buildEntryCommandMenu()
{
    if (PopupMenuList.Count <= 0) {
        return nullptr;
    }
    HMENU menu = CreatePopupMenu();
    if (menu != nullptr && appendEntryCommandItems(menu) == 0) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

int addAlwaysAdminItem(HMENU menu, int32_t tab, int32_t index)
{
    const ItemRecord* entry = itemAt(tab, index);
    if (systemVersionCode() < FirstAlwaysAdministratorVersion || entry == nullptr) {
        return 0;
    }
    char caption[256] = "常に管理者権限で実行する";
    LoadStringA(ProgramInstance, AlwaysAdministratorItem, caption, sizeof caption);
    return AppendMenuA(menu, MF_STRING | (entry->AdminExecute != 0 ? MF_CHECKED : MF_UNCHECKED),
                       AlwaysAdministratorItem, caption)
               ? 1
               : 0;
}

void showPopupContextMenu(HWND mainWindow)
{
    if (!PopupLauncher.PopupOpen || PopupLauncher.ContextMenuOpen) {
        return;
    }
    setHookMenuOpen(false);
    PopupLauncher.ContextMenuOpen = true;
    HMENU menu = buildEntryCommandMenu();
    if (menu == nullptr) {
        PopupLauncher.ContextMenuOpen = false;
        return;
    }
    const uint16_t highlighted = MainChildren.HighlightedMenuItem;
    int32_t tab = -1;
    int32_t index = -1;
    if (popupEntryOf(highlighted, popupEntryCount, &tab, &index)) {
        addAlwaysAdminItem(menu, tab, index);
    }
    POINT pointer{};
    GetCursorPos(&pointer);
    // The command runs here, while the entry it applies to is still known.
    UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RECURSE | TPM_RETURNCMD, pointer.x, pointer.y, 0, mainWindow, nullptr));
    DestroyMenu(menu);
    if (chosen != 0) {
        PopupLauncher.CommandItem = highlighted;
        SendMessageA(mainWindow, WM_COMMAND, chosen, 0);
        PopupLauncher.CommandItem = 0;
    }
}

bool resolveCommandTarget(int32_t* tab, int32_t* index)
{
    const uint16_t item = PopupLauncher.CommandItem;
    int32_t foundTab = -1;
    int32_t foundIndex = -1;
    if (item >= FirstPopupEntryId) {
        if (!popupEntryOf(item, popupEntryCount, &foundTab, &foundIndex)) {
            return false;
        }
    } else if (item == 0) {
        foundTab = TabStrip.Window != nullptr ? currentTab(TabStrip.Window) : -1;
        foundIndex = cursorEntryIndex(Grid);
    } else {
        return false;
    }
    if (itemAt(foundTab, foundIndex) == nullptr) {
        return false;
    }
    *tab = foundTab;
    *index = foundIndex;
    return true;
}

void launchCustomMenuItem(uint32_t id)
{
    const PopupMenuItem* row = findPopupMenuItem(static_cast<int32_t>(id));
    if (row == nullptr) {
        return;
    }
    char parameters[PathCapacity] = {};
    int32_t tab = -1;
    int32_t index = -1;
    if (resolveCommandTarget(&tab, &index)) {
        formatCustomParameters(parameters, sizeof parameters, row->PopupMenuArg, itemAt(tab, index)->FilePath);
    }
    startLaunch(LaunchOwnerWindow, row->PopupMenuFilePath, parameters, nullptr, row->PopupMenuRelative, 0);
}

void onPopupCommand(HWND mainWindow, WPARAM command)
{
    const uint32_t id = static_cast<uint32_t>(command & 0xFFFF);
    if (isCustomItemId(static_cast<int32_t>(id))) {
        launchCustomMenuItem(id);
    } else {
        launchPopupEntry(mainWindow, id);
    }
}
