#include <windows.h>
#include <commctrl.h>

#include "../resources/window_ids.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
// One picker at a time (modal); its result and tooltip window.
INT_PTR ListResult = -1;
HWND ListTooltip = nullptr;

void fillTabList(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_TAB_LIST);
    int count = tabCount(TabStrip.Window);
    for (int i = 0; i < count; ++i) {
        char name[TabNameCapacity - 1] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = name;
        item.cchTextMax = sizeof name;
        SendMessageA(TabStrip.Window, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendMessageA(list, LB_SETCURSEL, 0, 0);
}

void addListTooltip(HWND dialog)
{
    ListTooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                                  ProgramInstance, nullptr);
    if (ListTooltip == nullptr) {
        return;
    }
    static char text[256];
    if (LoadStringA(ProgramInstance, TabListTooltipText, text, sizeof text) <= 0) {
        return;
    }
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, IDC_TAB_LIST));
    tool.lpszText = text;
    SendMessageA(ListTooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void closeList(HWND dialog)
{
    if (ListTooltip != nullptr) {
        DestroyWindow(ListTooltip);
        ListTooltip = nullptr;
    }
    EndDialog(dialog, ListResult);
}
}

INT_PTR CALLBACK tabListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        placeTabDialog(dialog);
        ListResult = -1;
        fillTabList(dialog);
        addListTooltip(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_TAB_LIST:
            if (HIWORD(wParam) != LBN_DBLCLK) {
                return FALSE;
            }
            [[fallthrough]];
        case IDC_TAB_LIST_SELECT:
        case IDOK:
            ListResult = SendDlgItemMessageA(dialog, IDC_TAB_LIST, LB_GETCURSEL, 0, 0);
            closeList(dialog);
            return TRUE;
        case IDC_TAB_LIST_CLOSE:
        case IDCANCEL:
            ListResult = -1;
            closeList(dialog);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_CLOSE:
        closeList(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR runTabListDialog(HWND owner)
{
    return runModalDialog("TAB_LIST_DIALOG", owner, tabListDialogProc, 0);
}
