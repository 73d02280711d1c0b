#include "ui/tab_strip_menu.h"

#include "base/run_mode.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_proc.h"
#include "ui/tab_sync_control.h"
#include "win/program_windows.h"
#include "win/system_calls.h"

namespace {
constexpr UINT CreateTabCaption = 1092;
constexpr int FirstSyncVersionCode = 8;

// Captions come from the string table; an item whose caption is missing is left out.
void appendCommand(HMENU menu, UINT command, UINT captionId, UINT flags)
{
    char caption[256];
    if (LoadStringA(ProgramInstance, captionId, caption, sizeof caption) > 0) {
        AppendMenuA(menu, MF_STRING | flags, command, caption);
    }
}

void appendSeparator(HMENU menu)
{
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

UINT greyedWhen(bool condition)
{
    return condition ? MF_GRAYED : 0;
}

HMENU buildSyncMenu(int tab)
{
    bool view = hasRunMode(ViewMode);
    bool old = systemVersionCode() < FirstSyncVersionCode;
    HMENU menu = CreatePopupMenu();
    appendCommand(menu, SyncSettingsCommand, SyncSettingsCommand, greyedWhen(view || old));
    appendSeparator(menu);
    if (tabSyncing(tab)) {
        appendCommand(menu, StopSyncCommand, StopSyncCommand, greyedWhen(old));
    } else {
        appendCommand(menu, StartSyncCommand, StartSyncCommand, greyedWhen(view || old));
        appendSeparator(menu);
        appendCommand(menu, SyncNowCommand, SyncNowCommand, greyedWhen(view));
    }
    appendSeparator(menu);
    UINT atStart = TabRecords[tab].TabSyncUseDefault != 0 ? MF_CHECKED : greyedWhen(view || old);
    appendCommand(menu, SyncAtStartCommand, SyncAtStartCommand, atStart);
    return menu;
}
}

HMENU buildTabMenu()
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return nullptr;
    }
    appendCommand(menu, 16, CreateTabCaption, greyedWhen(hasRunMode(ViewMode)));
    int tab = currentTab(TabStrip.Window);
    if (tab < 0 || tab >= TabSlotCount) {
        return menu;
    }
    appendSeparator(menu);
    appendCommand(menu, RenameTabCommand, RenameTabCommand, 0);
    appendCommand(menu, DeleteTabCommand, DeleteTabCommand, 0);
    appendSeparator(menu);
    appendCommand(menu, MoveTabLeftCommand, MoveTabLeftCommand, 0);
    appendCommand(menu, MoveTabRightCommand, MoveTabRightCommand, 0);
    appendSeparator(menu);
    char caption[256];
    HMENU sync = buildSyncMenu(tab);
    if (LoadStringA(ProgramInstance, SyncMenuCaption, caption, sizeof caption) > 0) {
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sync), caption);
    } else {
        DestroyMenu(sync);
    }
    appendSeparator(menu);
    appendCommand(menu, TabBackgroundCommand, TabBackgroundCommand, 0);
    return menu;
}
