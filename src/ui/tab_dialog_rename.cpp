#include <windows.h>
#include <commctrl.h>

#include "../resources/window_ids.h"
#include "base/text.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
char RememberedName[TabNameCapacity];

void onOkButton(HWND dialog)
{
    char name[TabTypedNameLimit + 1] = "";
    GetDlgItemTextA(dialog, IDC_TAB_RENAME_NAME, name, sizeof name);
    // A name cut at 29 bytes may end in half a two-byte character.
    dropTrailingLeadByte(name);
    if (name[0] == '\0' || lstrcmpA(name, RememberedName) == 0) {
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        return;
    }
    UINT problem = checkNewTabName(name);
    if (problem != 0) {
        showMessage(dialog, ProgramInstance, CaptionError, MB_ICONHAND, problem);
        return;
    }
    int tab = currentTab(TabStrip.Window);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = name;
    SendMessageA(TabStrip.Window, TCM_SETITEMA, tab, reinterpret_cast<LPARAM>(&item));
    EndDialog(dialog, TabDialogDone);
}
}

INT_PTR CALLBACK tabRenameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        placeTabDialog(dialog);
        RememberedName[0] = '\0';
        readTabName(TabStrip.Window, currentTab(TabStrip.Window), RememberedName);
        SendDlgItemMessageA(dialog, IDC_TAB_RENAME_NAME, EM_LIMITTEXT, TabTypedNameLimit, 0);
        SetDlgItemTextA(dialog, IDC_TAB_RENAME_NAME, RememberedName);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_TAB_RENAME_OK || LOWORD(wParam) == IDOK) {
            onOkButton(dialog);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, TabDialogCancelled);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, TabDialogCancelled);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR runTabRenameDialog(HWND strip)
{
    return runModalDialog("TAB_RENAME_DIALOG", strip, tabRenameDialogProc, 0);
}
