// The dialog "TIMER_RUN_LIST_DIALOG": the pending reservations, their details, adding and removing.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>

#include "base/run_mode.h"
#include "schedule/timer_dialogs.h"
#include "schedule/timer_texts.h"
#include "schedule/timer_waiter.h"
#include "ui/dialog_tooltips.h"
#include "ui/window_place.h"
#include "win/show_message.h"
#include "../resources/dialogs_timers_ids.h"

namespace {
constexpr UINT CountMessage = 859;
// Posted to itself: the list is filled again once the current message is done.
constexpr UINT RefreshListMessage = WM_APP + 1;
const int DialogTooltips[] = {IDC_TIMER_LIST, IDC_TIMER_LIST_ADD, IDC_TIMER_LIST_REMOVE,
                              IDC_TIMER_LIST_PATH, IDC_TIMER_LIST_WHEN, IDC_TIMER_LIST_ARG};

void requestRefresh(HWND dialog) { PostMessageA(dialog, RefreshListMessage, 0, 0); }

void clearDetails(HWND dialog)
{
    for (int control : {IDC_TIMER_LIST_PATH, IDC_TIMER_LIST_ARG, IDC_TIMER_LIST_WHEN}) {
        SetDlgItemTextA(dialog, control, "");
    }
}

void refresh(HWND dialog)
{
    const int32_t count = timerLaunchCount(TimerLaunches);
    char line[64];
    formatStringText(line, sizeof line, CountMessage, static_cast<int>(count), static_cast<int>(TimerLaunchCapacity));
    SetDlgItemTextA(dialog, IDC_TIMER_LIST_COUNT, line);
    HWND list = GetDlgItem(dialog, IDC_TIMER_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; i < TimerLaunchCapacity; ++i) {
        TimerLaunch entry = {};
        if (!getTimerLaunch(TimerLaunches, i, &entry)) {
            break;
        }
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.FilePath));
    }
    clearDetails(dialog);
}

int32_t chosenIndex(HWND dialog)
{
    LRESULT index = SendDlgItemMessageA(dialog, IDC_TIMER_LIST, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : static_cast<int32_t>(index);
}

void showDetails(HWND dialog)
{
    TimerLaunch entry = {};
    if (!getTimerLaunch(TimerLaunches, chosenIndex(dialog), &entry)) {
        clearDetails(dialog);
        return;
    }
    SetDlgItemTextA(dialog, IDC_TIMER_LIST_PATH, entry.FilePath);
    SetDlgItemTextA(dialog, IDC_TIMER_LIST_ARG, entry.Arg);
    char when[TimerProcessNameCapacity + 64];
    reservationWhenText(when, sizeof when, entry, timeGetTime());
    SetDlgItemTextA(dialog, IDC_TIMER_LIST_WHEN, when);
}

void addOne(HWND dialog)
{
    if (timerLaunchCount(TimerLaunches) >= TimerLaunchCapacity) {
        showMessage(dialog, scheduleInstance(), CaptionError, MB_ICONHAND, TimerListFullMessage);
        return;
    }
    openTimerReservationDialog(dialog, nullptr);
    requestRefresh(dialog);
}

}  // namespace

INT_PTR CALLBACK timerListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        attachDialogTooltips(dialog, scheduleInstance(), DialogTooltips, sizeof DialogTooltips / sizeof DialogTooltips[0]);
        placeAtCursor(dialog);
        requestRefresh(dialog);
        return TRUE;
    case RefreshListMessage:
        refresh(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_TIMER_LIST:
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                showDetails(dialog);
            }
            return TRUE;
        case IDC_TIMER_LIST_ADD:
            addOne(dialog);
            return TRUE;
        case IDC_TIMER_LIST_REFRESH:
            requestRefresh(dialog);
            return TRUE;
        case IDC_TIMER_LIST_REMOVE:
            // Nothing chosen passes -1, which the list refuses.
            removeTimerReservation(chosenIndex(dialog));
            requestRefresh(dialog);
            return TRUE;
        case IDC_TIMER_LIST_CLOSE:
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, IDOK);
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

void openTimerListDialog(HWND owner)
{
    const bool wasRunning = hasRunMode(CommandInProgress);
    setRunMode(CommandInProgress);
    DialogBoxParamA(scheduleInstance(), "TIMER_RUN_LIST_DIALOG", owner, timerListDialogProc, 0);
    if (!wasRunning) {
        clearRunMode(CommandInProgress);
    }
}
