// The list dialog "Zelk連動起動一覧": both lists, their entries' details and their flags.
#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "../resources/dialogs_withrun_ids.h"
#include "schedule/with_run_dialogs.h"
#include "ui/tab_dialogs.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr char ListTemplate[] = "ZELK_WITH_RUN_LIST_DIALOG";
constexpr UINT CountText = 882;
constexpr UINT SecondsText = 883;
constexpr UINT ListFull = 880;

// The controls of one half; the end half's ids are those of the start half + 10 apart
// from the detail fields.
struct Half {
    WithRunListKind Kind;
    int List;
    int Add;
    int Remove;
    int Count;
    int Path;
    int Relative;
    int Seconds;
};
constexpr Half StartHalf{WithRunListKind::Start, IDC_WITHRUN_START_LIST, IDC_WITHRUN_START_ADD, IDC_WITHRUN_START_REMOVE,
                         IDC_WITHRUN_START_COUNT, IDC_WITHRUN_START_PATH, IDC_WITHRUN_START_RELATIVE,
                         IDC_WITHRUN_START_SECONDS};
constexpr Half EndHalf{WithRunListKind::End, IDC_WITHRUN_END_LIST, IDC_WITHRUN_END_ADD, IDC_WITHRUN_END_REMOVE,
                       IDC_WITHRUN_END_COUNT, IDC_WITHRUN_END_PATH, IDC_WITHRUN_END_RELATIVE, IDC_WITHRUN_END_SECONDS};

struct FlagBox {
    int Control;
    int32_t WithRunFlags::*Flag;
};
constexpr FlagBox FlagBoxes[] = {
    {IDC_WITHRUN_START_QUESTION, &WithRunFlags::WithRunStartQuestion},
    {IDC_WITHRUN_START_REMOVABLE, &WithRunFlags::WithRunStartRemovable},
    {IDC_WITHRUN_END_QUESTION, &WithRunFlags::WithRunEndQuestion},
    {IDC_WITHRUN_END_REMOVABLE, &WithRunFlags::WithRunEndRemovable},
    {IDC_WITHRUN_END_SAVE, &WithRunFlags::WithRunEndSave},
    {IDC_WITHRUN_END_CLOSE_DIALOG, &WithRunFlags::WithRunEndCloseDialog},
};

void setFormatted(HWND dialog, int control, UINT id, ...)
{
    char format[256];
    char text[512] = "";
    if (LoadStringA(ProgramInstance, id, format, sizeof format) > 0) {
        va_list arguments;
        va_start(arguments, id);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
    }
    SetDlgItemTextA(dialog, control, text);
}

const WithRunList& listOf(const Half& half)
{
    return *editedWithRunList(half.Kind);
}

void clearDetails(HWND dialog, const Half& half)
{
    SetDlgItemTextA(dialog, half.Path, "");
    SetDlgItemTextA(dialog, half.Relative, "");
    SetDlgItemTextA(dialog, half.Seconds, "");
}

void refreshHalf(HWND dialog, const Half& half)
{
    const WithRunList& list = listOf(half);
    HWND box = GetDlgItem(dialog, half.List);
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; i < list.Count && i < WithRunCapacity; ++i) {
        SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(withRunShownPath(list.Entries[i])));
    }
    setFormatted(dialog, half.Count, CountText, static_cast<int>(list.Count), static_cast<int>(WithRunCapacity));
    clearDetails(dialog, half);
}

void showDetails(HWND dialog, const Half& half)
{
    const WithRunList& list = listOf(half);
    const LRESULT chosen = SendDlgItemMessageA(dialog, half.List, LB_GETCURSEL, 0, 0);
    if (chosen < 0 || chosen >= list.Count) {
        clearDetails(dialog, half);
        return;
    }
    const WithRunEntry& entry = list.Entries[chosen];
    SetDlgItemTextA(dialog, half.Path, entry.WithRunPath);
    SetDlgItemTextA(dialog, half.Relative, entry.WithRunRelative);
    const unsigned seconds = entry.WithRunSec < 0 ? 0u : static_cast<unsigned>(entry.WithRunSec) / 1000u;
    setFormatted(dialog, half.Seconds, SecondsText, seconds);
}

void onAdd(HWND dialog, const Half& half)
{
    if (listOf(half).Count >= WithRunCapacity) {
        showMessage(dialog, ProgramInstance, CaptionError, MB_OK | MB_ICONHAND, ListFull);
        return;
    }
    openWithRunAddForList(dialog, half.Kind);
    refreshHalf(dialog, half);
}

// "削除" without a chosen line passes -1, which the lists refuse.
void onRemove(HWND dialog, const Half& half)
{
    const auto chosen = static_cast<int32_t>(SendDlgItemMessageA(dialog, half.List, LB_GETCURSEL, 0, 0));
    if (half.Kind == WithRunListKind::Start) {
        removeWithRunStartEntry(chosen);
    } else {
        removeWithRunEndEntry(chosen);
    }
    refreshHalf(dialog, half);
}

// Only the "閉じる" buttons keep the check boxes' changes.
void closeKeepingFlags(HWND dialog)
{
    for (const FlagBox& box : FlagBoxes) {
        WithRunSettings.*box.Flag = IsDlgButtonChecked(dialog, box.Control) == BST_CHECKED ? 1 : 0;
    }
    EndDialog(dialog, 1);
}

INT_PTR onInitDialog(HWND dialog)
{
    for (const FlagBox& box : FlagBoxes) {
        CheckDlgButton(dialog, box.Control, WithRunSettings.*box.Flag != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    refreshHalf(dialog, StartHalf);
    refreshHalf(dialog, EndHalf);
    placeAtCursor(dialog);
    return TRUE;
}

bool onHalfCommand(HWND dialog, const Half& half, int control, int notification)
{
    if (control == half.Add) {
        onAdd(dialog, half);
    } else if (control == half.Remove) {
        onRemove(dialog, half);
    } else if (control == half.List && notification == LBN_SELCHANGE) {
        showDetails(dialog, half);
    } else {
        return false;
    }
    return true;
}

}

INT_PTR CALLBACK withRunListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return onInitDialog(dialog);
    case WM_COMMAND: {
        const int control = LOWORD(wParam);
        const int notification = HIWORD(wParam);
        if (onHalfCommand(dialog, StartHalf, control, notification) ||
            onHalfCommand(dialog, EndHalf, control, notification)) {
            return TRUE;
        }
        if (control == IDC_WITHRUN_START_CLOSE || control == IDC_WITHRUN_END_CLOSE) {
            closeKeepingFlags(dialog);
            return TRUE;
        }
        if (control == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void openWithRunList(HWND owner)
{
    runModalDialog(ListTemplate, owner, withRunListDialogProc, 0);
}
