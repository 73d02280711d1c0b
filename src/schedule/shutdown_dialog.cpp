// Command 37, the dialog "Windowsの自動終了" and the countdown of timer 5.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include "../resources/dialogs_withrun_ids.h"
#include "schedule/shutdown_commands.h"
#include "schedule/shutdown_schedule.h"
#include "ui/dialog_tooltips.h"
#include "ui/tab_dialogs.h"
#include "ui/window_place.h"
#include "ui/window_timer_ids.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr char ShutdownTemplate[] = "EXITWINDOWS_DIALOG";
constexpr UINT NowQuestion = 841;
constexpr UINT ScheduledQuestion = 842;
constexpr UINT DueQuestion = 843;
constexpr UINT NowTickMilliseconds = 10;
constexpr UINT TickMilliseconds = 500;
constexpr int FieldBytes = 10;  // the first 9 characters of a field
constexpr int TooltipControls[] = {IDC_SHUTDOWN_ACTION, IDC_SHUTDOWN_CONFIRM, IDC_SHUTDOWN_NOW};

void actionName(int32_t type, char* name, int capacity)
{
    name[0] = '\0';
    if (validShutdownType(type)) {
        LoadStringA(ProgramInstance, FirstShutdownActionName + static_cast<UINT>(type), name, capacity);
    }
}

int32_t chosenType(HWND dialog)
{
    const LRESULT chosen = SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_GETCURSEL, 0, 0);
    return validShutdownType(static_cast<int32_t>(chosen)) ? static_cast<int32_t>(chosen) : ShutdownPowerOff;
}

void startCountdown(const ShutdownDialogContext& context, UINT interval)
{
    AutoShutdown.ShutdownStart = 0;
    SetTimer(context.MainWindow, AutoShutdownTimerId, interval, context.TimerProcedure);
}

void onNow(HWND dialog, const ShutdownDialogContext& context)
{
    AutoShutdown.ShutdownType = chosenType(dialog);
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_DEFBUTTON2, NowQuestion) != IDYES) {
        return;
    }
    AutoShutdown.ShutdownDelay = ShutdownNowDelay;
    AutoShutdown.ShutdownConfirm = 0;
    startCountdown(context, NowTickMilliseconds);
    EndDialog(dialog, 1);
}

void onSchedule(HWND dialog, const ShutdownDialogContext& context)
{
    AutoShutdown.ShutdownType = chosenType(dialog);
    char hours[FieldBytes] = "";
    char minutes[FieldBytes] = "";
    GetDlgItemTextA(dialog, IDC_SHUTDOWN_HOURS, hours, sizeof hours);
    GetDlgItemTextA(dialog, IDC_SHUTDOWN_MINUTES, minutes, sizeof minutes);
    AutoShutdown.ShutdownDelay = shutdownDelayFor(shutdownFieldValue(hours, ShutdownHoursLimit),
                                                  shutdownFieldValue(minutes, ShutdownMinutesLimit));
    startCountdown(context, TickMilliseconds);
    AutoShutdown.ShutdownConfirm = IsDlgButtonChecked(dialog, IDC_SHUTDOWN_CONFIRM) == BST_CHECKED ? 1 : 0;
    EndDialog(dialog, 1);
}

INT_PTR onInitDialog(HWND dialog, LPARAM parameter)
{
    SetWindowLongPtrA(dialog, DWLP_USER, parameter);
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_HOURS, EM_SETLIMITTEXT, FieldBytes - 1, 0);
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_MINUTES, EM_SETLIMITTEXT, FieldBytes - 1, 0);
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_HOURS_SPIN, UDM_SETRANGE32, 0, ShutdownHoursLimit);
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_MINUTES_SPIN, UDM_SETRANGE32, 0, ShutdownMinutesLimit);
    SetDlgItemTextA(dialog, IDC_SHUTDOWN_HOURS, "0");
    SetDlgItemTextA(dialog, IDC_SHUTDOWN_MINUTES, "30");
    char name[256];
    for (int32_t type = ShutdownPowerOff; type <= ShutdownLogOff; ++type) {
        actionName(type, name, sizeof name);
        SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessageA(dialog, IDC_SHUTDOWN_ACTION, CB_SETCURSEL, 0, 0);
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    placeAtCursor(dialog);
    return TRUE;
}

// The time left as message 842 shows it; before the first tick the whole delay is left.
ShutdownRemaining remainingNow()
{
    if (AutoShutdown.ShutdownStart == 0) {
        ShutdownSchedule unstarted = AutoShutdown;
        unstarted.ShutdownStart = timeGetTime();
        return shutdownRemaining(unstarted, unstarted.ShutdownStart);
    }
    return shutdownRemaining(AutoShutdown, timeGetTime());
}
}

INT_PTR CALLBACK shutdownDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return onInitDialog(dialog, lParam);
    case WM_COMMAND: {
        const auto* context = reinterpret_cast<const ShutdownDialogContext*>(GetWindowLongPtrA(dialog, DWLP_USER));
        switch (LOWORD(wParam)) {
        case IDC_SHUTDOWN_NOW: onNow(dialog, *context); return TRUE;
        case IDC_SHUTDOWN_SCHEDULE: onSchedule(dialog, *context); return TRUE;
        case IDC_SHUTDOWN_CLOSE:
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
        }
    }
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

void openAutoShutdown(HWND mainWindow, TIMERPROC timerProcedure)
{
    if (shutdownScheduled(AutoShutdown)) {
        const ShutdownRemaining left = remainingNow();
        char name[256];
        actionName(AutoShutdown.ShutdownType, name, sizeof name);
        const char* asks = AutoShutdown.ShutdownConfirm != 0 ? "有り" : "無し";
        if (showMessage(mainWindow, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        ScheduledQuestion, left.Hours, left.Minutes, left.Seconds, name, asks) != IDYES) {
            return;
        }
    }
    cancelShutdown(AutoShutdown);
    KillTimer(mainWindow, AutoShutdownTimerId);
    ShutdownDialogContext context{mainWindow, timerProcedure};
    runModalDialog(ShutdownTemplate, mainWindow, shutdownDialogProc, reinterpret_cast<LPARAM>(&context));
}

void onAutoShutdownTimer(HWND mainWindow)
{
    switch (shutdownTick(AutoShutdown, timeGetTime())) {
    case ShutdownTick::Idle:
        KillTimer(mainWindow, AutoShutdownTimerId);
        return;
    case ShutdownTick::Started:
    case ShutdownTick::Waiting:
        return;
    case ShutdownTick::Due:
        break;
    }
    KillTimer(mainWindow, AutoShutdownTimerId);
    int answer = IDYES;
    if (AutoShutdown.ShutdownConfirm != 0) {
        char name[256];
        actionName(AutoShutdown.ShutdownType, name, sizeof name);
        answer = showMessage(mainWindow, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION, DueQuestion, name);
    }
    // The type is taken before the reset sets it to "none".
    const int32_t type = resetShutdown(AutoShutdown);
    if (answer != IDNO && validShutdownType(type)) {
        PostMessageA(mainWindow, FirstShutdownRequestMessage + static_cast<UINT>(type), 0, 0);
    }
}
