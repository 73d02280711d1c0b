// The dialog "POPUPMENU_ADD_DIALOG": one new row of the popup menu list.
#include <cstring>
#include <initializer_list>

#include "win/show_message.h"
#include "win/program_windows.h"
#include "popup/path_edit.h"
#include "popup/popup_menu_list.h"
#include "popup/popup_menu_page.h"
#include "ui/dialog_tooltips.h"
#include "../resources/dialogs_popup_ids.h"

namespace {
constexpr UINT EmptyNameMessage = 805;
constexpr UINT NoCustomIdMessage = 807;
const int DialogTooltips[] = {IDC_ADD_KIND, IDC_ADD_NAME, IDC_ADD_PATH, IDC_ADD_RELATIVE, IDC_ADD_ARG};

HINSTANCE dialogInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

int32_t chosenKind(HWND dialog)
{
    LRESULT index = SendDlgItemMessageA(dialog, IDC_ADD_KIND, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR || index < 0 || index >= PopupMenuKindCount) {
        return FirstCustomItemId;
    }
    return PopupMenuKinds[index];
}

void kindChosen(HWND dialog)
{
    const int32_t kind = chosenKind(dialog);
    const bool custom = kind == FirstCustomItemId;
    EnableWindow(GetDlgItem(dialog, IDC_ADD_PATH), custom ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_ADD_ARG), custom ? TRUE : FALSE);
    char caption[256] = "";
    if (!custom) {
        LoadStringA(dialogInstance(), static_cast<UINT>(kind), caption, sizeof caption);
    }
    char name[PopupMenuNameCapacity];
    copyMenuName(name, caption);
    SetDlgItemTextA(dialog, IDC_ADD_NAME, name);
}

// True when the dialog may close.
bool addRow(HWND dialog)
{
    PopupMenuItem item = {};
    readDialogText(dialog, IDC_ADD_NAME, item.PopupMenuName, sizeof item.PopupMenuName);
    if (item.PopupMenuName[0] == '\0') {
        showMessage(dialog, dialogInstance(), CaptionError, MB_ICONHAND, EmptyNameMessage);
        return false;
    }
    item.PopupMenuID = chosenKind(dialog);
    if (item.PopupMenuID == FirstCustomItemId) {
        item.PopupMenuID = freeCustomItemId();
        if (item.PopupMenuID == 0) {
            showMessage(dialog, dialogInstance(), CaptionError, MB_ICONHAND, NoCustomIdMessage);
            return true;
        }
        readDialogText(dialog, IDC_ADD_PATH, item.PopupMenuFilePath, sizeof item.PopupMenuFilePath);
        readDialogText(dialog, IDC_ADD_RELATIVE, item.PopupMenuRelative, sizeof item.PopupMenuRelative);
        readDialogText(dialog, IDC_ADD_ARG, item.PopupMenuArg, sizeof item.PopupMenuArg);
    }
    appendPopupMenuItem(item);
    return true;
}

void fillKinds(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, IDC_ADD_KIND);
    for (int32_t kind : PopupMenuKinds) {
        char caption[256] = "";
        LoadStringA(dialogInstance(), static_cast<UINT>(kind), caption, sizeof caption);
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption));
    }
    SendMessageA(combo, CB_SETCURSEL, PopupMenuKindCount - 1, 0);
}
}

INT_PTR CALLBACK popupMenuAddProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, IDC_ADD_NAME, EM_LIMITTEXT, PopupMenuNameCapacity - 1, 0);
        for (int control : {IDC_ADD_PATH, IDC_ADD_RELATIVE, IDC_ADD_ARG}) {
            SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, PathCapacity - 1, 0);
        }
        fillKinds(dialog);
        attachPathEdit(GetDlgItem(dialog, IDC_ADD_PATH), GetDlgItem(dialog, IDC_ADD_RELATIVE));
        attachPathEdit(GetDlgItem(dialog, IDC_ADD_ARG), nullptr);
        attachDialogTooltips(dialog, dialogInstance(), DialogTooltips, sizeof DialogTooltips / sizeof DialogTooltips[0]);
        kindChosen(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ADD_KIND:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                kindChosen(dialog);
            }
            return TRUE;
        case IDC_ADD_OK:
        case IDOK:
            if (addRow(dialog)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case IDC_ADD_CANCEL:
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}
