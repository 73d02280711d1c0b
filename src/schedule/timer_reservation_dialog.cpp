// The dialog "TIMER_RUN_ADD_OPTION_DIALOG": one reservation, started after a time or when a
// chosen process has ended.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <cstring>
#include <new>

#include "base/run_mode.h"
#include "cache/file_choice.h"
#include "launch/shortcut_resolve.h"
#include "model/item_files.h"
#include "schedule/parameter_drop.h"
#include "schedule/process_status.h"
#include "schedule/timer_clock.h"
#include "schedule/timer_dialogs.h"
#include "schedule/timer_texts.h"
#include "schedule/timer_waiter.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/window_place.h"
#include "win/show_message.h"
#include "../resources/dialogs_timers_ids.h"
#include "../resources/window_ids.h"

namespace {
constexpr UINT ChosenProcessMessage = 862;
constexpr UINT NoPathMessage = 863;
constexpr UINT NoProcessMessage = 864;
constexpr UINT OwnProcessMessage = 865;
constexpr UINT_PTR ArgumentDropSubclass = 1;
const int DialogTooltips[] = {IDC_TIMER_PATH, IDC_TIMER_RELATIVE, IDC_TIMER_ARG, IDC_TIMER_BY_PROCESS,
                              IDC_TIMER_PROCESSES};

struct ReservationDialog {
    ItemFields Entry = {};
    ProcessStatusFunctions Functions;
    ProcessEntry Processes[ProcessListCapacity] = {};
    int ProcessCount = 0;
    int Chosen = -1;
};

ReservationDialog* dialogState(HWND dialog)
{
    return reinterpret_cast<ReservationDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void controlText(HWND dialog, int control, char* out, size_t cap)
{
    out[0] = '\0';
    GetDlgItemTextA(dialog, control, out, static_cast<int>(cap));
    dropTrailingLeadByte(out);
}

void showEntryPaths(HWND dialog, const ItemFields& entry)
{
    SetDlgItemTextA(dialog, IDC_TIMER_PATH, entry.FilePath);
    SetDlgItemTextA(dialog, IDC_TIMER_RELATIVE, entry.Relative);
}

// Every dropped file joins the parameters; one that no longer fits ends the appending.
LRESULT CALLBACK argumentDropProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_DROPFILES) {
        auto drop = reinterpret_cast<HDROP>(wParam);
        char text[PathCapacity] = {};
        GetWindowTextA(edit, text, sizeof text);
        const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            char path[MAX_PATH * 2] = {};
            if (DragQueryFileA(drop, i, path, sizeof path) == 0 || !appendParameterPath(text, sizeof text, path)) {
                break;
            }
        }
        DragFinish(drop);
        SetWindowTextA(edit, text);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, argumentDropProc, ArgumentDropSubclass);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

void browse(HWND dialog, ReservationDialog& state)
{
    char path[PathCapacity];
    if (!chooseExistingFile(dialog, nullptr, path)) {
        return;
    }
    char workFolder[PathCapacity] = {};
    deriveWorkingFolder(workFolder, path);
    ItemFields entry = {};
    fillItemRecord(entry, path, "", workFolder, 0, InfoSettings.NotDriveRelative != 0);
    state.Entry = entry;
    showEntryPaths(dialog, state.Entry);
}

void enableTimerControls(HWND dialog, bool enable)
{
    for (int control = IDC_TIMER_AFTER_LABEL; control <= IDC_TIMER_MINUTES_LABEL; ++control) {
        if (HWND item = GetDlgItem(dialog, control)) {
            EnableWindow(item, enable ? TRUE : FALSE);
        }
    }
}

void processModeToggled(HWND dialog, ReservationDialog& state)
{
    const bool byProcess = IsDlgButtonChecked(dialog, IDC_TIMER_BY_PROCESS) == BST_CHECKED;
    if (byProcess) {
        HWND list = GetDlgItem(dialog, IDC_TIMER_PROCESSES);
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        SetDlgItemTextA(dialog, IDC_TIMER_PROCESS, "");
        state.Chosen = -1;
        state.ProcessCount = enumerateProcesses(state.Functions, state.Processes);
        for (int i = 0; i < state.ProcessCount; ++i) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(state.Processes[i].ModulePath));
        }
    }
    enableTimerControls(dialog, !byProcess);
}

void processChosen(HWND dialog, ReservationDialog& state)
{
    LRESULT index = SendDlgItemMessageA(dialog, IDC_TIMER_PROCESSES, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR || index < 0 || index >= state.ProcessCount) {
        return;
    }
    state.Chosen = static_cast<int>(index);
    const ProcessEntry& process = state.Processes[state.Chosen];
    char text[PathCapacity + 64];
    formatStringText(text, sizeof text, ChosenProcessMessage, process.ModulePath,
                     static_cast<unsigned>(process.ProcessId));
    SetDlgItemTextA(dialog, IDC_TIMER_PROCESS, text);
}

void refuse(HWND dialog, UINT message)
{
    showMessage(dialog, scheduleInstance(), CaptionError, MB_ICONHAND, message);
}

// Closes the dialog unless the fields are refused (false then).
bool addReservation(HWND dialog, ReservationDialog& state)
{
    if (state.Entry.FilePath[0] == '\0') {
        refuse(dialog, NoPathMessage);
        return false;
    }
    TimerLaunch reservation = {};
    if (IsDlgButtonChecked(dialog, IDC_TIMER_BY_PROCESS) == BST_CHECKED) {
        if (state.Chosen < 0 || state.Chosen >= state.ProcessCount) {
            refuse(dialog, NoProcessMessage);
            return false;
        }
        const ProcessEntry& process = state.Processes[state.Chosen];
        if (process.ProcessId == GetCurrentProcessId()) {
            refuse(dialog, OwnProcessMessage);
            return false;
        }
        copyText(reservation.ProcessName, sizeof reservation.ProcessName, process.ModulePath);
        reservation.ProcessId = process.ProcessId;
        reservation.WaitForProcess = 1;
    } else {
        char hours[16] = {};
        char minutes[16] = {};
        controlText(dialog, IDC_TIMER_HOURS, hours, sizeof hours);
        controlText(dialog, IDC_TIMER_MINUTES, minutes, sizeof minutes);
        reservation.DueTime = timerDueTime(timeGetTime(), readClampedField(hours, TimerHoursTop),
                                           readClampedField(minutes, TimerMinutesTop));
    }
    copyText(reservation.FilePath, sizeof reservation.FilePath, state.Entry.FilePath);
    controlText(dialog, IDC_TIMER_ARG, reservation.Arg, sizeof reservation.Arg);
    copyText(reservation.Relative, sizeof reservation.Relative, state.Entry.Relative);
    copyText(reservation.WorkPath, sizeof reservation.WorkPath, state.Entry.WorkPath);
    const bool added = addTimerReservation(reservation);
    if (!added) {
        refuse(dialog, TimerListFullMessage);
    }
    startTimerWaiter();
    EndDialog(dialog, added ? IDOK : IDCANCEL);
    return true;
}

void initialise(HWND dialog, const ItemFields* target)
{
    auto* made = new (std::nothrow) ReservationDialog;
    if (made == nullptr) {
        EndDialog(dialog, IDCANCEL);
        return;
    }
    ReservationDialog& state = *made;
    if (target != nullptr) {
        state.Entry = *target;
    }
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(made));
    loadProcessStatusFunctions(state.Functions);
    SendDlgItemMessageA(dialog, IDC_TIMER_HOURS_SPIN, UDM_SETRANGE32, 0, TimerHoursTop);
    SendDlgItemMessageA(dialog, IDC_TIMER_HOURS_SPIN, UDM_SETPOS32, 0, 0);
    SendDlgItemMessageA(dialog, IDC_TIMER_MINUTES_SPIN, UDM_SETRANGE32, 0, TimerMinutesTop);
    SendDlgItemMessageA(dialog, IDC_TIMER_MINUTES_SPIN, UDM_SETPOS32, 0, 5);
    SendDlgItemMessageA(dialog, IDC_TIMER_HOURS, EM_LIMITTEXT, 9, 0);
    SendDlgItemMessageA(dialog, IDC_TIMER_MINUTES, EM_LIMITTEXT, 9, 0);
    SendDlgItemMessageA(dialog, IDC_TIMER_ARG, EM_LIMITTEXT, PathCapacity - 1, 0);
    HWND arguments = GetDlgItem(dialog, IDC_TIMER_ARG);
    DragAcceptFiles(arguments, TRUE);
    SetWindowSubclass(arguments, argumentDropProc, ArgumentDropSubclass, 0);
    showEntryPaths(dialog, state.Entry);
    SetDlgItemTextA(dialog, IDC_TIMER_ARG, state.Entry.Arg);
    attachDialogTooltips(dialog, scheduleInstance(), DialogTooltips, sizeof DialogTooltips / sizeof DialogTooltips[0]);
    placeAtCursor(dialog);
}

}  // namespace

INT_PTR CALLBACK timerReservationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    ReservationDialog* state = dialogState(dialog);
    switch (message) {
    case WM_INITDIALOG:
        initialise(dialog, reinterpret_cast<const ItemFields*>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (state == nullptr) {
            return FALSE;
        }
        switch (LOWORD(wParam)) {
        case IDC_TIMER_BROWSE:
            browse(dialog, *state);
            return TRUE;
        case IDC_TIMER_BY_PROCESS:
            processModeToggled(dialog, *state);
            return TRUE;
        case IDC_TIMER_PROCESSES:
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                processChosen(dialog, *state);
            }
            return TRUE;
        case IDC_TIMER_ADD:
        case IDOK:
            addReservation(dialog, *state);
            return TRUE;
        case IDC_TIMER_CLOSE:
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    case WM_NCDESTROY:
        // The process-status library goes with the dialog.
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        delete state;
        return FALSE;
    default:
        return FALSE;
    }
}

bool openTimerReservationDialog(HWND owner, const ItemFields* target)
{
    const bool wasOpen = hasRunMode(ModalDialogOpen);
    setRunMode(ModalDialogOpen);
    INT_PTR result = DialogBoxParamA(scheduleInstance(), "TIMER_RUN_ADD_OPTION_DIALOG", owner,
                                     timerReservationDialogProc, reinterpret_cast<LPARAM>(target));
    if (!wasOpen) {
        clearRunMode(ModalDialogOpen);
    }
    return result == IDOK;
}

void reserveEntryLaunch(HWND owner, const ItemFields& target)
{
    if (timerLaunchCount(TimerLaunches) >= TimerLaunchCapacity) {
        showMessage(owner, scheduleInstance(), CaptionError, MB_ICONHAND, TimerEntryListFullMessage);
        if (owner != nullptr) {
            PostMessageA(owner, WM_COMMAND, IDM_TIMER_LAUNCH, 0);
        }
        return;
    }
    openTimerReservationDialog(owner, &target);
}
