#include "dialogs/rebuild_dialog.h"

#include "../resources/dialogs_finder_ids.h"
#include "dialogs/dialog_common.h"
#include "dialogs/drive_letters.h"
#include "dialogs/rebuild_entries.h"
#include "ui/dialog_tooltips.h"
#include "ui/entry_launch.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT NothingChosenMessage = 834;
constexpr UINT RebuildDoneMessage = 835;
constexpr UINT ReplaceQuestion = 889;
constexpr UINT ReplaceDoneMessage = 890;
constexpr UINT BadDrivesMessage = 891;

const int TooltipControls[] = {IDC_REBUILD_ATTRIBUTES, IDC_REBUILD_SHORTCUTS, IDC_REBUILD_ICONS,
                               IDC_REBUILD_REGIONS,    IDC_REBUILD_RELATIVE,  IDC_REBUILD_CROSS_DRIVE};

bool ticked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void fillDriveList(HWND dialog, int control)
{
    char drive[3] = "A:";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        drive[0] = letter;
        SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(drive));
    }
}

// The chosen letter of a drive list, or 0 when none is chosen.
char chosenDrive(HWND dialog, int control)
{
    LRESULT index = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
    if (index < 0 || index >= 26) {
        return 0;
    }
    return static_cast<char>('A' + index);
}

void onRebuild(HWND dialog)
{
    RebuildChoice choice;
    choice.Attributes = ticked(dialog, IDC_REBUILD_ATTRIBUTES);
    choice.Shortcuts = ticked(dialog, IDC_REBUILD_SHORTCUTS);
    choice.Icons = ticked(dialog, IDC_REBUILD_ICONS);
    choice.Regions = ticked(dialog, IDC_REBUILD_REGIONS);
    choice.Relative = ticked(dialog, IDC_REBUILD_RELATIVE);
    choice.CrossDrive = choice.Relative && ticked(dialog, IDC_REBUILD_CROSS_DRIVE);
    if (!anyRebuildChosen(choice)) {
        showFinderError(dialog, NothingChosenMessage);
        return;
    }
    EnableWindow(GetDlgItem(dialog, IDC_REBUILD_RUN), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_REBUILD_CLOSE), FALSE);
    rebuildInformation(choice, StripTabList(TabStrip.Window));
    showMessage(dialog, ProgramInstance, CaptionNotice, MB_OK, RebuildDoneMessage);
    EnableWindow(GetDlgItem(dialog, IDC_REBUILD_RUN), TRUE);
    EnableWindow(GetDlgItem(dialog, IDC_REBUILD_CLOSE), TRUE);
    redrawAndInvalidate();
}

void onReplaceDrive(HWND dialog)
{
    const char from = chosenDrive(dialog, IDC_REBUILD_DRIVE_FROM);
    const char to = chosenDrive(dialog, IDC_REBUILD_DRIVE_TO);
    if (from == 0 || to == 0 || from == to) {
        showFinderError(dialog, BadDrivesMessage);
        return;
    }
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    ReplaceQuestion) != IDYES) {
        return;
    }
    const int32_t changed = replaceDriveLetters(tabCount(TabStrip.Window), from, to);
    showMessage(dialog, ProgramInstance, CaptionNotice, MB_OK, ReplaceDoneMessage, static_cast<int>(changed));
    redrawAndInvalidate();
}

void onInit(HWND dialog)
{
    centreDialog(dialog);
    fillDriveList(dialog, IDC_REBUILD_DRIVE_FROM);
    fillDriveList(dialog, IDC_REBUILD_DRIVE_TO);
    EnableWindow(GetDlgItem(dialog, IDC_REBUILD_CROSS_DRIVE), FALSE);
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
}

void onCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_REBUILD_RELATIVE:
        EnableWindow(GetDlgItem(dialog, IDC_REBUILD_CROSS_DRIVE), ticked(dialog, IDC_REBUILD_RELATIVE));
        break;
    case IDC_REBUILD_RUN:
        onRebuild(dialog);
        break;
    case IDC_REBUILD_REPLACE:
        onReplaceDrive(dialog);
        break;
    case IDC_REBUILD_CLOSE:
    case IDCANCEL:
        EndDialog(dialog, LOWORD(wParam));
        break;
    default:
        break;
    }
}
}

INT_PTR CALLBACK rebuildDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog);
        return TRUE;
    case WM_COMMAND:
        onCommand(dialog, wParam);
        return TRUE;
    case WM_CLOSE:
        // Not while the work runs: the buttons are disabled then.
        if (IsWindowEnabled(GetDlgItem(dialog, IDC_REBUILD_CLOSE))) {
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runInfoRebuildDialog(HWND owner)
{
    return runModalDialog("INFOREMAKE_DIALOG", owner, rebuildDialogProc, 0);
}
