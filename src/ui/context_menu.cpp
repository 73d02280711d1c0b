/*
 * Builds the grid's right-click menu and the main menu popup from the current settings. The small
 * append helpers take captions from the string table or a built-in text, and each build function
 * returns a finished popup that the next level hangs in as a submenu. Ticks and greying are worked
 * out during building, so a menu shows the state of that moment and is not updated later.
 * Destroying the outermost menu destroys the submenus with it.
 */
#include "ui/context_menu.h"

#include <initializer_list>

#include "../resources/window_ids.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/grid_layout.h"
#include "ui/style_records.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_menu.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"
#include "win/system_calls.h"

namespace {
UINT greyedWhenModal()
{
    return hasRunMode(ModalDialogOpen) ? MF_GRAYED : 0;
}

UINT checkedWhen(bool on)
{
    return on ? MF_CHECKED : MF_UNCHECKED;
}

void appendItem(HMENU menu, UINT flags, UINT id, UINT captionId, const char* fallback)
{
    // menuCaption may return this buffer; a local one is enough because AppendMenuA copies the
    // text.
    char buffer[256];
    AppendMenuA(menu, MF_STRING | flags, id, menuCaption(captionId, fallback, buffer));
}

void appendText(HMENU menu, UINT flags, UINT id, const char* caption)
{
    AppendMenuA(menu, MF_STRING | flags, id, caption);
}

void appendSubmenu(HMENU menu, HMENU submenu, UINT captionId, const char* fallback)
{
    char buffer[256];
    // From here the submenu belongs to the parent, and DestroyMenu on the parent frees it too.
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), menuCaption(captionId, fallback, buffer));
}

// The first popup of a menu resource, detached so that it can live in another menu.
HMENU loadPopup(const char* name)
{
    HMENU bar = LoadMenuA(ProgramInstance, name);
    if (bar == nullptr) {
        // A missing resource gives an empty popup, so callers can go on without a check of their
        // own.
        return CreatePopupMenu();
    }
    HMENU popup = GetSubMenu(bar, 0);
    // RemoveMenu detaches the popup without destroying it. Left attached, it would be destroyed
    // together with the bar on the next line.
    RemoveMenu(bar, 0, MF_BYPOSITION);
    DestroyMenu(bar);
    return popup != nullptr ? popup : CreatePopupMenu();
}

HMENU buildSortMenu()
{
    HMENU menu = loadPopup("ZELK_SORT_MENU");
    // Marking comes before greying because markSortMenu overwrites the state of each sort item and
    // would enable it again.
    markSortMenu(menu, InfoSettings.Sort);
    if (hasRunMode(ModalDialogOpen)) {
        for (UINT id : {IDM_SORT_NAME, IDM_SORT_COUNT, IDM_SORT_COUNT_NAME, IDM_SORT_NONE}) {
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
        }
    }
    return menu;
}

HMENU buildHelpMenu()
{
    HMENU menu = loadPopup("ZELK_HELP_MENU");
    if (hasRunMode(ModalDialogOpen)) {
        EnableMenuItem(menu, IDM_ABOUT, MF_BYCOMMAND | MF_GRAYED);
    }
    return menu;
}

HMENU buildStyleMenu()
{
    HMENU menu = CreatePopupMenu();
    appendItem(menu, checkedWhen(InfoSettings.Style == 0), 1041, 1041, "標準");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    // Record i stands for style i + 1, as style 0 is the standard entry above. With Style 2 the
    // tick falls on i = 1, whose id is 1042 + 1 = 1043, the row for styleCommand<2>.
    for (int32_t i = 0; i < Styles.Count && i < MaximumStyleCount; ++i) {
        appendText(menu, checkedWhen(InfoSettings.Style - 1 == i), FirstUserStyleCommand + i,
                   Styles.Records[i].StyleName);
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendItem(menu, 0, IDM_STYLE_OPTIONS, 28, "スタイル設定");
    return menu;
}

HMENU buildOtherMenu()
{
    HMENU menu = CreatePopupMenu();
    appendItem(menu, checkedWhen(InfoSettings.TopMost != 0), 1036, 1036, "最前面にする\tShift+T");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendItem(menu, checkedWhen(InfoSettings.MoveLock != 0), 1037, 1037, "位置を固定\tShift+M");
    appendItem(menu, checkedWhen(InfoSettings.SizeLock != 0), 1038, 1038, "サイズを固定\tShift+R");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);

    // The two items test the same setting in opposite ways, so exactly one of them is ticked; the
    // main window pair below works alike.
    HMENU statusBar = CreatePopupMenu();
    appendItem(statusBar, checkedWhen(InfoSettings.StatusBarShow != 0), ShowStatusBarCommand, 1087, "表示");
    appendItem(statusBar, checkedWhen(InfoSettings.StatusBarShow == 0), HideStatusBarCommand, 1088, "非表示");
    appendSubmenu(menu, statusBar, 1086, "ステータスバー\tShift+H");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);

    HMENU mainWindow = CreatePopupMenu();
    appendItem(mainWindow, checkedWhen(InfoSettings.MainWindowAutoHide == 0), 1091, 1091, "常時表示する");
    AppendMenuA(mainWindow, MF_SEPARATOR, 0, nullptr);
    appendItem(mainWindow, checkedWhen(InfoSettings.MainWindowAutoHide != 0), 1090, 1090, "自動的に隠す");
    appendSubmenu(menu, mainWindow, 1089, "メインウィンドウ\tShift+A");
    return menu;
}

bool selectedCellHoldsEntry(ItemRecord** entry)
{
    // Without a current tab *entry is left untouched; with a tab but no entry under the cursor it
    // becomes null.
    int tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return false;
    }
    *entry = itemAt(tab, cursorEntryIndex(Grid));
    return *entry != nullptr;
}
}

const char* menuCaption(UINT id, const char* fallback, char (&buffer)[256])
{
    // LoadStringA returns 0 for a missing string and cuts a long one to fit. The result may point
    // into the caller's buffer, so it must not outlive it.
    if (LoadStringA(ProgramInstance, id, buffer, sizeof buffer) > 0) {
        return buffer;
    }
    return fallback;
}

HMENU buildMainMenu()
{
    HMENU menu = CreatePopupMenu();
    // Read once for the items that take this flag; the sort and help submenus test the mode
    // themselves. The items from the process monitor down to automatic shutdown, and the exit
    // item, stay enabled during a modal dialog.
    UINT modal = greyedWhenModal();
    appendItem(menu, modal, IDM_TAB_CREATE, 1092, "タブの新規作成\tShift+C");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendSubmenu(menu, buildSortMenu(), 1093, "ソート");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendText(menu, modal, IDM_OPTIONS, "全般設定\tShift+O");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendText(menu, modal, IDM_SEARCH, "検索\tShift+F");
    appendText(menu, modal, IDM_REBUILD, "登録情報の再構築\tShift+I");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendText(menu, 0, IDM_PROCESS_MONITOR, "プロセスモニター\tShift+P");
    appendText(menu, 0, IDM_TIMER_LAUNCH, "タイマー起動\tShift+Space");
    appendText(menu, 0, IDM_LINKED_LAUNCH, "Zelk連動起動\tF2");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendText(menu, 0, IDM_AUTO_SHUTDOWN, "Windowsの自動終了設定\tShift+E");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendSubmenu(menu, buildHelpMenu(), 1101, "ヘルプ");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendItem(menu, 0, IDM_EXIT, IDM_EXIT, "ランチャーを終了");
    return menu;
}

HMENU buildGridContextMenu(HMENU entryItems)
{
    // Ownership is taken at once, so the early return below destroys the caller's items.
    ScopedMenu built(entryItems);
    // GetMenuItemCount gives -1 on failure, which this test treats like an empty menu.
    if (!built || GetMenuItemCount(built.get()) <= 0) {
        return nullptr;
    }
    // The entry items become the top of the finished menu, and the caller must destroy the result.
    HMENU menu = built.release();
    ItemRecord* entry = nullptr;
    // The tick shows the AdminExecute value of the entry under the grid's cursor, so the item is
    // left out when there is no such entry.
    if (systemVersionCode() >= 12 && selectedCellHoldsEntry(&entry)) {
        appendItem(menu, checkedWhen(entry->AdminExecute != 0), 1056, 1056, "常に管理者権限で実行する");
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendSubmenu(menu, buildTabMenu(), 1074, "タブメニュー");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendSubmenu(menu, buildStyleMenu(), 1040, "スタイル\tShift+S");
    appendSubmenu(menu, buildOtherMenu(), 1035, "その他");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    appendSubmenu(menu, buildMainMenu(), 1047, "メインメニュー");
    return menu;
}

void showGridContextMenu(HWND window, HMENU entryItems)
{
    ScopedMenu menu(buildGridContextMenu(entryItems));
    if (!menu) {
        return;
    }
    POINT pointer;
    GetCursorPos(&pointer);
    // Without TPM_RETURNCMD the chosen id arrives at the window as WM_COMMAND instead of as the
    // return value.
    TrackPopupMenu(menu.get(), 0, pointer.x, pointer.y, 0, window, nullptr);
}
