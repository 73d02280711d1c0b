// The add dialog "Zelk連動起動設定" and the entry commands that open it.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "../resources/dialogs_withrun_ids.h"
#include "cache/file_choice.h"
#include "launch/shortcut_resolve.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "schedule/with_run_dialogs.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/tab_dialogs.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr char AddTemplate[] = "ZELK_WITH_RUN_ADD_OPTION_DIALOG";
constexpr UINT ListFullForCommand = 878;
constexpr UINT RelativeOnlyWithoutRelative = 879;
constexpr UINT ListFull = 880;
constexpr UINT NoPathGiven = 881;
constexpr UINT NoListPending = 884;
constexpr WPARAM ListCommand = 36;
constexpr int SecondsFieldBytes = 32;
constexpr int TooltipControls[] = {IDC_WITHRUN_ADD_PATH, IDC_WITHRUN_ADD_RELATIVE_ONLY, IDC_WITHRUN_ADD_SECONDS};

struct PendingTarget {
    bool Set = false;
    int32_t Tab = -1;
    int32_t Index = -1;
};

// What the next add dialog works on: its list, and per list the entry a command chose.
WithRunListKind PendingList = WithRunListKind::None;
PendingTarget StartTarget;
PendingTarget EndTarget;
// The list the open add dialog appends to.
WithRunListKind AddingTo = WithRunListKind::None;

PendingTarget& targetOf(WithRunListKind kind)
{
    return kind == WithRunListKind::Start ? StartTarget : EndTarget;
}

void showError(HWND owner, UINT text)
{
    showMessage(owner, ProgramInstance, CaptionError, MB_OK | MB_ICONHAND, text);
}

void takePendingTarget(HWND dialog, WithRunListKind kind)
{
    PendingTarget& target = targetOf(kind);
    if (!target.Set) {
        return;
    }
    const ItemRecord* item = itemAt(target.Tab, target.Index);
    target = PendingTarget{};
    if (item != nullptr) {
        SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_PATH, item->FilePath);
        SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_RELATIVE, item->Relative);
    }
}

INT_PTR onInitDialog(HWND dialog)
{
    AddingTo = PendingList;
    if (AddingTo == WithRunListKind::None) {
        showError(dialog, NoListPending);
        EndDialog(dialog, 0);
        return TRUE;
    }
    SendDlgItemMessageA(dialog, IDC_WITHRUN_ADD_SECONDS, EM_SETLIMITTEXT, SecondsFieldBytes - 1, 0);
    SendDlgItemMessageA(dialog, IDC_WITHRUN_ADD_SECONDS_SPIN, UDM_SETRANGE32, 0, WithRunSecondsLimit);
    SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_SECONDS, "30");
    // The end list's first entry always runs at once.
    if (AddingTo == WithRunListKind::End && WithRunEndList.Count == 0) {
        SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_SECONDS, "0");
        EnableWindow(GetDlgItem(dialog, IDC_WITHRUN_ADD_SECONDS), FALSE);
        EnableWindow(GetDlgItem(dialog, IDC_WITHRUN_ADD_SECONDS_SPIN), FALSE);
    }
    takePendingTarget(dialog, AddingTo);
    PendingList = WithRunListKind::None;
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    placeAtCursor(dialog);
    return TRUE;
}

void onBrowse(HWND dialog)
{
    char path[PathCapacity];
    if (!chooseExistingFile(dialog, nullptr, path)) {
        return;
    }
    char workFolder[PathCapacity] = "";
    deriveWorkingFolder(workFolder, path);
    ItemFields entry{};
    fillItemRecord(entry, path, "", workFolder, 0, InfoSettings.NotDriveRelative != 0);
    SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_PATH, entry.FilePath);
    SetDlgItemTextA(dialog, IDC_WITHRUN_ADD_RELATIVE, entry.Relative);
}

void onAdd(HWND dialog)
{
    char path[PathCapacity] = "";
    char relative[PathCapacity] = "";
    char seconds[SecondsFieldBytes] = "";
    GetDlgItemTextA(dialog, IDC_WITHRUN_ADD_PATH, path, sizeof path);
    GetDlgItemTextA(dialog, IDC_WITHRUN_ADD_RELATIVE, relative, sizeof relative);
    GetDlgItemTextA(dialog, IDC_WITHRUN_ADD_SECONDS, seconds, sizeof seconds);
    if (IsDlgButtonChecked(dialog, IDC_WITHRUN_ADD_RELATIVE_ONLY) == BST_CHECKED) {
        if (relative[0] == '\0') {
            showError(dialog, RelativeOnlyWithoutRelative);
            return;
        }
        path[0] = '\0';
    }
    if (path[0] == '\0' && relative[0] == '\0') {
        showError(dialog, NoPathGiven);
        return;
    }
    WithRunList* list = editedWithRunList(AddingTo);
    if (list == nullptr || !appendWithRunEntry(*list, withRunSecondsFromText(seconds) * 1000, path, relative)) {
        showError(dialog, ListFull);
        return;
    }
    EndDialog(dialog, 1);
}

}

INT_PTR CALLBACK withRunAddDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return onInitDialog(dialog);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_WITHRUN_ADD_BROWSE: onBrowse(dialog); return TRUE;
        case IDC_WITHRUN_ADD_OK: onAdd(dialog); return TRUE;
        case IDC_WITHRUN_ADD_CLOSE:
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
        }
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        AddingTo = WithRunListKind::None;
        return FALSE;
    default:
        return FALSE;
    }
}

void setWithRunAddTarget(WithRunListKind kind, int32_t tab, int32_t index)
{
    if (kind == WithRunListKind::None) {
        return;
    }
    targetOf(kind) = PendingTarget{true, tab, index};
}

void setWithRunAddList(WithRunListKind kind)
{
    PendingList = kind;
}

void openWithRunAdd(HWND owner)
{
    runModalDialog(AddTemplate, owner, withRunAddDialogProc, 0);
    PendingList = WithRunListKind::None;
}

void openWithRunAddForList(HWND owner, WithRunListKind kind)
{
    if (kind == WithRunListKind::None) {
        return;
    }
    targetOf(kind) = PendingTarget{};
    PendingList = kind;
    openWithRunAdd(owner);
}

void addEntryToWithRun(HWND mainWindow, WithRunListKind kind, int32_t tab, int32_t index)
{
    WithRunList* list = editedWithRunList(kind);
    if (list == nullptr) {
        return;
    }
    setWithRunAddTarget(kind, tab, index);
    setWithRunAddList(kind);
    if (list->Count >= WithRunCapacity) {
        showError(mainWindow, ListFullForCommand);
        PostMessageA(mainWindow, WM_COMMAND, ListCommand, 0);
        return;
    }
    openWithRunAdd(mainWindow);
}
