#include "base/run_mode.h"
#include "../resources/window_ids.h"
#include "base/text.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
void onCreateButton(HWND dialog)
{
    char name[TabTypedNameLimit + 1] = "";
    GetDlgItemTextA(dialog, IDC_TAB_CREATE_NAME, name, sizeof name);
    // A name cut at 29 bytes may end in half a two-byte character.
    dropTrailingLeadByte(name);
    if (name[0] == '\0') {
        EndDialog(dialog, TabDialogCancelled);
        return;
    }
    UINT problem = checkNewTabName(name);
    if (problem != 0) {
        showMessage(dialog, ProgramInstance, CaptionError, MB_ICONHAND, problem);
        return;
    }
    int position = addTab(TabStrip.Window, name, 0);
    EndDialog(dialog, position >= 0 ? TabDialogDone : TabDialogCancelled);
}
}

INT_PTR CALLBACK tabCreateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        placeTabDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_TAB_CREATE_NAME, EM_LIMITTEXT, TabTypedNameLimit, 0);
        if (hasRunMode(ViewMode)) {
            showMessage(dialog, ProgramInstance, CaptionError, MB_ICONHAND, CreateInViewModeMessage);
            EndDialog(dialog, TabDialogCancelled);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_TAB_CREATE_OK || LOWORD(wParam) == IDOK) {
            onCreateButton(dialog);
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

void runTabCreateCommand(HWND mainWindow)
{
    // Every slot taken: say so instead of a dialog whose name could only be refused.
    if (!hasRunMode(ViewMode) && tabCount(TabStrip.Window) >= TabSlotCount) {
        showMessage(mainWindow, ProgramInstance, CaptionError, MB_ICONHAND, AllTabsTakenMessage);
        return;
    }
    INT_PTR result = runModalDialog("TAB_CREATE_DIALOG", mainWindow, tabCreateDialogProc, 0);
    if (result != TabDialogDone) {
        return;
    }
    selectTab(TabStrip.Window, tabCount(TabStrip.Window) - 1);
    redrawGrid();
    InvalidateRect(mainWindow, nullptr, FALSE);
}
