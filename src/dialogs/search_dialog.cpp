#include "dialogs/search_dialog.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../resources/dialogs_finder_ids.h"
#include "dialogs/dialog_common.h"
#include "dialogs/search_hits.h"
#include "launch/launch_request.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/entry_launch.h"
#include "ui/grid_scroll.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/hotkey_modifiers.h"
#include "win/program_windows.h"

namespace {
constexpr int SearchHotKeyId = 311;
constexpr UINT EmptyQueryMessage = 827;
constexpr UINT HitCountText = 828;
constexpr UINT HitLineText = 829;
constexpr UINT StaleHitMessage = 830;

const int TooltipControls[] = {IDC_SEARCH_QUERY,   IDC_SEARCH_RUN,         IDC_SEARCH_NAME,  IDC_SEARCH_COMMENT,
                               IDC_SEARCH_RESULTS, IDC_SEARCH_KEEP_CURSOR, IDC_SEARCH_COUNT, IDC_SEARCH_HOTKEY};

// What a result line stands for. The line's text is only shown: the hit is found again by
// these fields, so tab names holding quotes or colons cannot mislead it.
struct ListedHit {
    char TabName[TabNameCapacity];
    int32_t Position;
    char Name[ItemNameCapacity];
};

struct SearchState {
    std::vector<ListedHit> Hits;
    char LineFormat[256];
    char CountFormat[256];
};
SearchState Search;

void loadFormat(UINT id, char (&format)[256])
{
    if (LoadStringA(ProgramInstance, id, format, sizeof format) <= 0) {
        format[0] = '\0';
    }
}

void showHitCount(HWND dialog)
{
    char line[300];
    std::snprintf(line, sizeof line, Search.CountFormat, static_cast<unsigned>(Search.Hits.size()));
    SetDlgItemTextA(dialog, IDC_SEARCH_COUNT, line);
}

struct ListingContext {
    HWND List;
    int32_t Tab;  // the tab whose name TabName holds
    char TabName[TabNameCapacity];
};

void listHit(const SearchHit& hit, const ItemRecord& entry, void* context)
{
    auto* listing = static_cast<ListingContext*>(context);
    if (hit.Tab != listing->Tab) {
        listing->Tab = hit.Tab;
        listing->TabName[0] = '\0';
        readTabName(TabStrip.Window, hit.Tab, listing->TabName);
    }
    ListedHit listed{};
    std::memcpy(listed.TabName, listing->TabName, sizeof listed.TabName);
    listed.Position = hit.Position;
    std::memcpy(listed.Name, entry.Name, sizeof listed.Name);
    listed.Name[sizeof listed.Name - 1] = '\0';

    char quoted[TabNameCapacity + 2];
    std::snprintf(quoted, sizeof quoted, "\"%s\"", listed.TabName);
    char line[600];
    std::snprintf(line, sizeof line, Search.LineFormat, quoted, static_cast<unsigned>(hit.Position + 1), listed.Name);
    LRESULT index = SendMessageA(listing->List, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    if (index >= 0) {
        SendMessageA(listing->List, LB_SETITEMDATA, static_cast<WPARAM>(index),
                     static_cast<LPARAM>(Search.Hits.size()));
        Search.Hits.push_back(listed);
    }
}

void runSearch(HWND dialog)
{
    char query[SearchQueryCapacity];
    readControlText(dialog, IDC_SEARCH_QUERY, query, sizeof query);
    if (query[0] == '\0') {
        showFinderError(dialog, EmptyQueryMessage);
        return;
    }
    HWND list = GetDlgItem(dialog, IDC_SEARCH_RESULTS);
    EnableWindow(GetDlgItem(dialog, IDC_SEARCH_RUN), FALSE);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    Search.Hits.clear();
    ListingContext listing{list, -1, ""};
    searchEntries(tabCount(TabStrip.Window), query, listHit, &listing);
    EnableWindow(GetDlgItem(dialog, IDC_SEARCH_RUN), TRUE);
    SetDlgItemTextA(dialog, IDC_SEARCH_NAME, "");
    SetDlgItemTextA(dialog, IDC_SEARCH_COMMENT, "");
    showHitCount(dialog);
    if (!Search.Hits.empty()) {
        SetFocus(list);
    }
}

const ListedHit* chosenHit(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_SEARCH_RESULTS);
    LRESULT line = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (line < 0) {
        return nullptr;
    }
    LRESULT index = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(line), 0);
    if (index < 0 || static_cast<size_t>(index) >= Search.Hits.size()) {
        return nullptr;
    }
    return &Search.Hits[static_cast<size_t>(index)];
}

void launchHit(HWND dialog, const ListedHit& hit, const ItemRecord* entry)
{
    if (entry == nullptr || std::strcmp(entry->Name, hit.Name) != 0) {
        // The tab was sorted or changed since the search: this line names another file now.
        showFinderError(dialog, StaleHitMessage);
        return;
    }
    HWND owner = LaunchOwnerWindow != nullptr ? LaunchOwnerWindow : MainWindow;
    startLaunch(owner, entry->FilePath, entry->Arg, entry->WorkPath, entry->Relative, 0);
}

// Any notification of the list: show the hit, follow it in the grid, start it on request.
void chooseHit(HWND dialog, bool launch)
{
    const ListedHit* hit = chosenHit(dialog);
    if (hit == nullptr) {
        return;
    }
    SetDlgItemTextA(dialog, IDC_SEARCH_NAME, hit->Name);
    const int32_t tab = findTab(TabStrip.Window, hit->TabName);
    if (tab < 0) {
        SetDlgItemTextA(dialog, IDC_SEARCH_COMMENT, "");
        return;
    }
    if (InfoSettings.SearchNotSeekCursor == 0) {
        selectTab(TabStrip.Window, tab);
        setCursorToEntry(hit->Position);
        redrawAndInvalidate();
    }
    const ItemRecord* entry = itemAt(tab, hit->Position);
    SetDlgItemTextA(dialog, IDC_SEARCH_COMMENT, entry != nullptr ? entry->Comment : "");
    if (launch) {
        launchHit(dialog, *hit, entry);
    }
}

// RegisterHotKey keeps an id's old combination beside a new one: release it first, and
// register only a combination that is set.
void registerSearchHotKey()
{
    if (MainWindow == nullptr) {
        return;
    }
    UnregisterHotKey(MainWindow, SearchHotKeyId);
    const int32_t value = InfoSettings.DialogSearchHotKey;
    if (value != 0) {
        RegisterHotKey(MainWindow, SearchHotKeyId, hotkeyModifiers(value), static_cast<UINT>(value) & 0xFF);
    }
}

void onInit(HWND dialog)
{
    centreDialog(dialog);
    if (MainWindow != nullptr) {
        UnregisterHotKey(MainWindow, SearchHotKeyId);
    }
    loadFormat(HitCountText, Search.CountFormat);
    loadFormat(HitLineText, Search.LineFormat);
    Search.Hits.clear();
    SendDlgItemMessageA(dialog, IDC_SEARCH_QUERY, EM_LIMITTEXT, SearchQueryCapacity - 1, 0);
    CheckDlgButton(dialog, IDC_SEARCH_KEEP_CURSOR, InfoSettings.SearchNotSeekCursor != 0 ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageA(dialog, IDC_SEARCH_HOTKEY, HKM_SETHOTKEY,
                        static_cast<WPARAM>(InfoSettings.DialogSearchHotKey & 0xFFFF), 0);
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    showHitCount(dialog);
}

void closeDialog(HWND dialog, INT_PTR result)
{
    registerSearchHotKey();
    Search.Hits.clear();
    EndDialog(dialog, result);
}

void onCommand(HWND dialog, WPARAM wParam)
{
    const int control = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (control) {
    case IDC_SEARCH_RUN:
        runSearch(dialog);
        break;
    case IDOK:
        // Enter: a search from the field, a start from the result list.
        if (GetFocus() == GetDlgItem(dialog, IDC_SEARCH_RESULTS)) {
            chooseHit(dialog, true);
        } else {
            runSearch(dialog);
        }
        break;
    case IDC_SEARCH_RESULTS:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            chooseHit(dialog, code == LBN_DBLCLK);
        }
        break;
    case IDC_SEARCH_KEEP_CURSOR:
        InfoSettings.SearchNotSeekCursor = IsDlgButtonChecked(dialog, IDC_SEARCH_KEEP_CURSOR) == BST_CHECKED ? 1 : 0;
        break;
    case IDC_SEARCH_CLOSE:
        InfoSettings.DialogSearchHotKey =
            static_cast<int32_t>(SendDlgItemMessageA(dialog, IDC_SEARCH_HOTKEY, HKM_GETHOTKEY, 0, 0) & 0xFFFF);
        closeDialog(dialog, IDC_SEARCH_CLOSE);
        break;
    case IDCANCEL:
        closeDialog(dialog, IDCANCEL);
        break;
    default:
        break;
    }
}
}

INT_PTR CALLBACK searchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog);
        return TRUE;
    case WM_COMMAND:
        onCommand(dialog, wParam);
        return TRUE;
    case WM_CLOSE:
        closeDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runSearchDialog(HWND owner)
{
    return runModalDialog("SEARCH_DIALOG", owner, searchDialogProc, 0);
}
