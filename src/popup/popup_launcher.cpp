#include "popup/popup_launcher.h"

#include "base/run_mode.h"
#include "launch/launch_request.h"
#include "model/item_store.h"
#include "model/sort.h"
#include "model/sort_tab.h"
#include "ui/tab_strip.h"
#include "popup/popup_draw.h"
#include "popup/popup_entry_ids.h"
#include "settings/settings_tables.h"
#include "ui/render_grid.h"

PopupLauncherState PopupLauncher;

namespace {
constexpr uint32_t HoldStillModes = ModalDialogOpen | MenuLoopActive | CommandInProgress;

// One submenu of owner-drawn entry items per tab; ids go on counting across tabs.
HMENU buildTabSubmenu(int32_t tab, uint32_t& nextId)
{
    HMENU submenu = CreatePopupMenu();
    const int32_t count = itemCount(tab);
    for (int32_t i = 0; submenu != nullptr && i < count; ++i, ++nextId) {
        if (nextId <= LastPopupEntryId) {
            AppendMenuA(submenu, MF_OWNERDRAW, nextId, nullptr);
        }
    }
    return submenu;
}

bool shownTab(int32_t tab)
{
    return TabStrip.Window != nullptr && currentTab(TabStrip.Window) == tab;
}
}

HMENU buildPopupLauncherMenu()
{
    HMENU top = CreatePopupMenu();
    if (top == nullptr) {
        return nullptr;
    }
    HWND strip = TabStrip.Window;
    const int32_t tabs = strip != nullptr ? tabCount(strip) : 0;
    uint32_t nextId = FirstPopupEntryId;
    for (int32_t tab = 0; tab < tabs && tab < TabSlotCount; ++tab) {
        HMENU submenu = buildTabSubmenu(tab, nextId);
        if (submenu == nullptr) {
            continue;
        }
        char (&name)[TabNameCapacity] = PopupLauncher.TabNames[tab];
        if (!readTabName(strip, tab, name) ||
            !AppendMenuA(top, MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), name)) {
            DestroyMenu(submenu);
        }
    }
    return top;
}

PopupMenuTools::PopupMenuTools() : font_(createPopupFont()), dc_(CreateCompatibleDC(nullptr)), previous_(nullptr)
{
    if (dc_ != nullptr && font_ != nullptr) {
        previous_ = SelectObject(dc_, font_);
    }
    PopupLauncher.Font = font_;
    PopupLauncher.MeasureDc = font_ != nullptr ? dc_ : nullptr;
}

PopupMenuTools::~PopupMenuTools()
{
    PopupLauncher.Font = nullptr;
    PopupLauncher.MeasureDc = nullptr;
    if (dc_ != nullptr) {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
        }
        DeleteDC(dc_);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

int32_t popupEntryCount(int32_t tab)
{
    return itemCount(tab);
}

void openPopupLauncher(HWND mainWindow)
{
    if (hasRunMode(HoldStillModes)) {
        return;
    }
    HMENU top = buildPopupLauncherMenu();
    if (top == nullptr) {
        return;
    }
    PopupMenuTools tools;
    PopupLauncher.PopupOpen = true;
    PostMessageA(mainWindow, WM_NULL, 0, 0);
    POINT pointer{};
    GetCursorPos(&pointer);
    TrackPopupMenu(top, 0, pointer.x, pointer.y, 0, mainWindow, nullptr);
    DestroyMenu(top);  // the submenus go with it
}

void launchPopupEntry(HWND mainWindow, uint32_t id)
{
    int32_t tab = -1;
    int32_t index = -1;
    if (!popupEntryOf(id, popupEntryCount, &tab, &index)) {
        return;
    }
    ItemRecord* item = itemAt(tab, index);
    if (item == nullptr) {
        return;
    }
    startLaunch(LaunchOwnerWindow, item->FilePath, item->Arg, item->WorkPath, item->Relative, item->AdminExecute);
    PostMessageA(mainWindow, WM_CANCELMODE, 0, 0);
    PopupLauncher.PopupOpen = false;
    if (InfoSettings.PopupMenuExecuteInc == 0) {
        return;
    }
    ++item->Count;
    if (InfoSettings.Sort == 2 || InfoSettings.Sort == 3) {
        sortTab(itemCount(tab) - 1, tab, sortModeForSetting(InfoSettings.Sort));
    }
    if (shownTab(tab)) {
        redrawGrid();
        InvalidateRect(mainWindow, nullptr, FALSE);
    }
}
