#include "popup/popup_menu_page.h"

#include <cstring>
#include <initializer_list>

#include "win/show_message.h"
#include "win/program_windows.h"
#include "popup/path_edit.h"
#include "popup/popup_menu_list.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "../resources/dialogs_popup_ids.h"

namespace {
constexpr UINT ListFullMessage = 806;
constexpr UINT ResetQuestion = 804;
constexpr UINT ResetQuestionStyle = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
const int PageTooltips[] = {IDC_POPUP_LIST, IDC_POPUP_ADD,  IDC_POPUP_UP,       IDC_POPUP_DOWN,
                            IDC_POPUP_REMOVE, IDC_POPUP_RESET, IDC_POPUP_STORE, IDC_POPUP_NAME,
                            IDC_POPUP_PATH, IDC_POPUP_RELATIVE, IDC_POPUP_ARG};

HINSTANCE pageInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

int selectedRow(HWND page)
{
    LRESULT row = SendDlgItemMessageA(page, IDC_POPUP_LIST, LB_GETCURSEL, 0, 0);
    return row == LB_ERR || row >= PopupMenuList.Count ? -1 : static_cast<int>(row);
}

void refill(HWND page, int select)
{
    SendMessageA(page, PopupPageFillMessage, static_cast<WPARAM>(select < 0 ? 0 : select), 0);
}

void showRow(HWND page)
{
    const int row = selectedRow(page);
    const PopupMenuItem empty = {};
    const PopupMenuItem& item = row >= 0 ? PopupMenuList.Items[row] : empty;
    SetDlgItemTextA(page, IDC_POPUP_NAME, item.PopupMenuName);
    SetDlgItemTextA(page, IDC_POPUP_PATH, item.PopupMenuFilePath);
    SetDlgItemTextA(page, IDC_POPUP_RELATIVE, item.PopupMenuRelative);
    SetDlgItemTextA(page, IDC_POPUP_ARG, item.PopupMenuArg);
    const BOOL custom = isCustomItemId(item.PopupMenuID) ? TRUE : FALSE;
    for (int control : {IDC_POPUP_PATH, IDC_POPUP_RELATIVE, IDC_POPUP_ARG}) {
        EnableWindow(GetDlgItem(page, control), custom);
    }
}

void fill(HWND page, int select)
{
    HWND list = GetDlgItem(page, IDC_POPUP_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    char separator[PopupMenuNameCapacity] = "---セパレータ---";
    LoadStringA(pageInstance(), SeparatorMenuId, separator, sizeof separator);
    for (int32_t i = 0; i < PopupMenuList.Count; ++i) {
        const PopupMenuItem& item = PopupMenuList.Items[i];
        const char* line = item.PopupMenuID == SeparatorMenuId ? separator : item.PopupMenuName;
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    if (select >= PopupMenuList.Count) {
        select = PopupMenuList.Count - 1;
    }
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(select), 0);
    showRow(page);
}

void storeRow(HWND page)
{
    const int row = selectedRow(page);
    if (row < 0) {
        return;
    }
    PopupMenuItem& item = PopupMenuList.Items[row];
    readDialogText(page, IDC_POPUP_NAME, item.PopupMenuName, sizeof item.PopupMenuName);
    readDialogText(page, IDC_POPUP_PATH, item.PopupMenuFilePath, sizeof item.PopupMenuFilePath);
    readDialogText(page, IDC_POPUP_RELATIVE, item.PopupMenuRelative, sizeof item.PopupMenuRelative);
    readDialogText(page, IDC_POPUP_ARG, item.PopupMenuArg, sizeof item.PopupMenuArg);
    refill(page, row);
}

void moveRow(HWND page, int step)
{
    const int row = selectedRow(page);
    const int other = row + step;
    if (row < 0 || other < 0 || other >= PopupMenuList.Count) {
        return;
    }
    swapPopupMenuItems(row, other);
    refill(page, other);
}

void onCommand(HWND page, WORD control, WORD notification)
{
    switch (control) {
    case IDC_POPUP_LIST:
        if (notification == LBN_SELCHANGE) {
            showRow(page);
        }
        break;
    case IDC_POPUP_ADD:
        if (PopupMenuList.Count >= PopupMenuCapacity) {
            showMessage(page, pageInstance(), CaptionError, MB_ICONHAND, ListFullMessage);
            break;
        }
        DialogBoxParamA(pageInstance(), "POPUPMENU_ADD_DIALOG", page, popupMenuAddProc, 0);
        refill(page, PopupMenuList.Count - 1);
        break;
    case IDC_POPUP_UP: moveRow(page, -1); break;
    case IDC_POPUP_DOWN: moveRow(page, 1); break;
    case IDC_POPUP_REMOVE: {
        const int row = selectedRow(page);
        if (row >= 0 && removePopupMenuItem(row) == 1) {
            refill(page, row);
        }
        break;
    }
    case IDC_POPUP_RESET:
        if (showMessage(page, pageInstance(), CaptionConfirm, ResetQuestionStyle, ResetQuestion) == IDYES) {
            clearPopupMenuList();
            setDefaultPopupMenuList();
            refill(page, 0);
        }
        break;
    case IDC_POPUP_STORE: storeRow(page); break;
    default: break;
    }
}
}

INT_PTR CALLBACK popupMenuPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(page, IDC_POPUP_NAME, EM_LIMITTEXT, PopupMenuNameCapacity - 1, 0);
        for (int control : {IDC_POPUP_PATH, IDC_POPUP_RELATIVE, IDC_POPUP_ARG}) {
            SendDlgItemMessageA(page, control, EM_LIMITTEXT, PathCapacity - 1, 0);
        }
        attachPathEdit(GetDlgItem(page, IDC_POPUP_PATH), GetDlgItem(page, IDC_POPUP_RELATIVE));
        attachPathEdit(GetDlgItem(page, IDC_POPUP_ARG), nullptr);
        attachDialogTooltips(page, pageInstance(), PageTooltips, sizeof PageTooltips / sizeof PageTooltips[0]);
        fill(page, 0);
        return TRUE;
    case PopupPageFillMessage:
        fill(page, static_cast<int>(wParam));
        return TRUE;
    case WM_COMMAND:
        onCommand(page, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        return answerSheetPageEnd(page, lParam) != SheetPageEnd::None;
    case WM_DESTROY:
        releaseDialogTooltips(page);
        return FALSE;
    default:
        return FALSE;
    }
}

PROPSHEETPAGEA popupMenuPage(HINSTANCE instance)
{
    return sheetPage(instance, "POPUPMENU_EDIT_DIALOG", popupMenuPageProc);
}
