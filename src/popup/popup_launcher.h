#pragma once
// The popup launcher: a menu at the pointer with one submenu per tab listing its entries,
// opened by the wheel (long press, double click) and by hotkey 230. Main thread only,
// except that the directory synchronisation worker may clear PopupOpen.

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "model/tab_slots.h"

struct PopupLauncherState {
    std::atomic<bool> PopupOpen{false};  // from opening until an entry is started
    bool ContextMenuOpen = false;        // the launcher's own context menu is open
    // The entry item the launcher's context menu was opened on, for its commands; 0 when
    // a command does not come from there.
    uint16_t CommandItem = 0;
    char TabNames[TabSlotCount][TabNameCapacity] = {};  // item data of the tab items
    HFONT Font = nullptr;                               // one font for the whole menu
    HDC MeasureDc = nullptr;  // a memory DC with Font selected, for measuring the items
};

// The font and the measuring DC of one open menu; the fields are cleared again when it goes.
class PopupMenuTools {
public:
    PopupMenuTools();
    ~PopupMenuTools();
    PopupMenuTools(const PopupMenuTools&) = delete;
    PopupMenuTools& operator=(const PopupMenuTools&) = delete;

private:
    HFONT font_;
    HDC dc_;
    HGDIOBJ previous_;
};
extern PopupLauncherState PopupLauncher;

// The launcher's menu: a submenu of owner-drawn entry items per tab that has a name.
HMENU buildPopupLauncherMenu();
// Builds and tracks the menu; nothing while a modal dialog, a menu or a command is active.
void openPopupLauncher(HWND mainWindow);
// Command handler of the entry items (4096 on); other ids are ignored.
void launchPopupEntry(HWND mainWindow, uint32_t id);
// Entries of a tab slot (0 for an empty or unused slot).
int32_t popupEntryCount(int32_t tab);
