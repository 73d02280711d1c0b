// The progress dialog "Zelk連動起動": counts the delays of a list down and starts its
// entries one after the other, modeless beside the main window at start, modal at exit.
#include <windows.h>
#include <mmsystem.h>

#include <cstdarg>
#include <cstdio>

#include "../resources/dialogs_withrun_ids.h"
#include "base/path_expand.h"
#include "base/run_mode.h"
#include "launch/launch_request.h"
#include "launch/shortcut_resolve.h"
#include "schedule/with_run_dialogs.h"
#include "schedule/with_run_progress.h"
#include "ui/dialog_tooltips.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr char ProgressTemplate[] = "ZELK_WITH_RUN_EXEC_DIALOG";
constexpr UINT_PTR StepTimer = 1;
constexpr UINT_PTR CloseTimer = 2;
constexpr UINT TickMilliseconds = 500;
constexpr DWORD CloseAfterMilliseconds = 3000;
constexpr UINT StartQuestion = 876;
constexpr UINT EndQuestion = 877;
constexpr UINT WaitingText = 885;
constexpr UINT LaunchedText = 886;
constexpr UINT SkippedText = 887;
constexpr UINT FinishedText = 888;
constexpr int TooltipControls[] = {IDC_WITHRUN_STATUS, IDC_WITHRUN_DONE, IDC_WITHRUN_CLOSE_AT_ONCE, IDC_WITHRUN_CLOSE};

struct ProgressRun {
    WithRunListKind Mode = WithRunListKind::None;
    bool Modal = false;
    WithRunProgress Progress;
    DWORD CloseCountdownStart = 0;
    bool CloseCountdownStarted = false;
    bool InTick = false;
    bool CloseAtOnce = false;  // WM_INITDIALOG decided not to run
    HWND PreviousLaunchOwner = nullptr;
};

// One dialog of each mode at most; the start run happens once, the end run after it.
ProgressRun StartRun;
ProgressRun EndRun;
HWND StartDialog = nullptr;

ProgressRun& runOf(HWND dialog)
{
    return *reinterpret_cast<ProgressRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

const WithRunList& listOf(const ProgressRun& run)
{
    return run.Mode == WithRunListKind::Start ? WithRunStartRunList : WithRunEndList;
}

void formatText(char* out, size_t capacity, UINT id, ...)
{
    char format[384];
    out[0] = '\0';
    if (LoadStringA(ProgramInstance, id, format, sizeof format) <= 0) {
        return;
    }
    va_list arguments;
    va_start(arguments, id);
    std::vsnprintf(out, capacity, format, arguments);
    va_end(arguments);
}

void addLine(HWND dialog, const char* text)
{
    HWND list = GetDlgItem(dialog, IDC_WITHRUN_DONE);
    LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (at >= 0) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(at), 0);
    }
}

void launchEntry(const WithRunEntry& entry)
{
    char workFolder[PathCapacity] = "";
    char expanded[PathCapacity] = "";
    if (entry.WithRunPath[0] != '\0' &&
        expandEnvironmentPath(expanded, sizeof expanded, entry.WithRunPath, lstrlenA(entry.WithRunPath)) == 0) {
        deriveWorkingFolder(workFolder, expanded);
    }
    // A request that cannot be made is skipped: the run goes on with the next entry.
    startLaunch(LaunchOwnerWindow, entry.WithRunPath, "", workFolder, entry.WithRunRelative, 0);
}

void closeProgress(HWND dialog)
{
    ProgressRun& run = runOf(dialog);
    KillTimer(dialog, StepTimer);
    KillTimer(dialog, CloseTimer);
    if (run.Mode == WithRunListKind::End) {
        LaunchOwnerWindow = run.PreviousLaunchOwner;
    }
    if (run.Modal) {
        EndDialog(dialog, 0);
    } else {
        DestroyWindow(dialog);
    }
}

void onStepTimer(HWND dialog)
{
    ProgressRun& run = runOf(dialog);
    if (run.InTick) {
        return;
    }
    run.InTick = true;
    WithRunStep step = advanceWithRun(run.Progress, listOf(run), timeGetTime());
    char text[1024];
    switch (step.Kind) {
    case WithRunStepKind::Waiting:
        formatText(text, sizeof text, WaitingText, step.RemainingSeconds, withRunShownPath(*step.Entry));
        SetDlgItemTextA(dialog, IDC_WITHRUN_STATUS, text);
        break;
    case WithRunStepKind::Launch:
        launchEntry(*step.Entry);
        formatText(text, sizeof text, LaunchedText, withRunShownPath(*step.Entry));
        addLine(dialog, text);
        break;
    case WithRunStepKind::Skip:
        formatText(text, sizeof text, SkippedText);
        addLine(dialog, text);
        break;
    case WithRunStepKind::Finished:
        break;
    }
    if (step.Finished) {
        formatText(text, sizeof text, FinishedText);
        SetDlgItemTextA(dialog, IDC_WITHRUN_STATUS, text);
        KillTimer(dialog, StepTimer);
        SetTimer(dialog, CloseTimer, TickMilliseconds, nullptr);
    }
    run.InTick = false;
}

void onCloseTimer(HWND dialog)
{
    ProgressRun& run = runOf(dialog);
    if (!run.CloseCountdownStarted) {
        run.CloseCountdownStarted = true;
        run.CloseCountdownStart = timeGetTime();
    }
    const bool atOnce = IsDlgButtonChecked(dialog, IDC_WITHRUN_CLOSE_AT_ONCE) == BST_CHECKED;
    if (atOnce || timeGetTime() - run.CloseCountdownStart > CloseAfterMilliseconds) {
        closeProgress(dialog);
    }
}

void centreOnDesktop(HWND dialog)
{
    RECT desktop{};
    RECT own{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(dialog, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    SetWindowPos(dialog, HWND_NOTOPMOST, desktop.left + (desktop.right - desktop.left - width) / 2,
                 desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// The question comes first: the delays count only once it is answered.
bool wantsRun(HWND dialog, const ProgressRun& run)
{
    if (listOf(run).Count <= 0) {
        return false;
    }
    const bool start = run.Mode == WithRunListKind::Start;
    const int32_t ask = start ? WithRunSettings.WithRunStartQuestion : WithRunSettings.WithRunEndQuestion;
    if (ask == 0) {
        return true;
    }
    return showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION,
                       start ? StartQuestion : EndQuestion) == IDYES;
}

INT_PTR onInitDialog(HWND dialog, LPARAM parameter)
{
    SetWindowLongPtrA(dialog, DWLP_USER, parameter);
    ProgressRun& run = runOf(dialog);
    if (!wantsRun(dialog, run)) {
        run.CloseAtOnce = true;
        if (run.Modal) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    }
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    const bool closeAtOnce = run.Mode == WithRunListKind::Start || WithRunSettings.WithRunEndCloseDialog != 0;
    CheckDlgButton(dialog, IDC_WITHRUN_CLOSE_AT_ONCE, closeAtOnce ? BST_CHECKED : BST_UNCHECKED);
    if (run.Mode == WithRunListKind::End) {
        run.PreviousLaunchOwner = LaunchOwnerWindow;
        LaunchOwnerWindow = dialog;
    }
    centreOnDesktop(dialog);
    run.Progress = WithRunProgress{};
    SetTimer(dialog, StepTimer, TickMilliseconds, nullptr);
    return TRUE;
}

INT_PTR CALLBACK progressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return onInitDialog(dialog, lParam);
    case WM_TIMER:
        if (wParam == StepTimer) {
            onStepTimer(dialog);
        } else if (wParam == CloseTimer) {
            onCloseTimer(dialog);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_WITHRUN_CLOSE || LOWORD(wParam) == IDCANCEL) {
            closeProgress(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        closeProgress(dialog);
        return TRUE;
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        if (dialog == StartDialog) {
            StartDialog = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

bool driveQualifies(int32_t removableOnly)
{
    return removableOnly == 0 || hasRunMode(OnRemovableDrive);
}
}

void startWithRunAtStart(HWND mainWindow)
{
    if (StartDialog != nullptr || WithRunStartRunList.Count <= 0 || !driveQualifies(WithRunSettings.WithRunStartRemovable)) {
        return;
    }
    StartRun = ProgressRun{};
    StartRun.Mode = WithRunListKind::Start;
    HWND dialog = CreateDialogParamA(ProgramInstance, ProgressTemplate, mainWindow, progressProc,
                                     reinterpret_cast<LPARAM>(&StartRun));
    if (dialog == nullptr) {
        return;
    }
    if (StartRun.CloseAtOnce) {
        DestroyWindow(dialog);
        return;
    }
    StartDialog = dialog;
    ShowWindow(dialog, SW_SHOWNA);
}

void closeWithRunStartDialog()
{
    if (StartDialog != nullptr) {
        SendMessageA(StartDialog, WM_CLOSE, 0, 0);
    }
}

HWND withRunStartDialog()
{
    return StartDialog;
}

void runWithRunDialogModal(WithRunListKind mode, HWND owner)
{
    EndRun = ProgressRun{};
    EndRun.Mode = mode;
    EndRun.Modal = true;
    DialogBoxParamA(ProgramInstance, ProgressTemplate, owner, progressProc, reinterpret_cast<LPARAM>(&EndRun));
}

bool runWithRunAtExit()
{
    if (hasRunMode(EndSessionReceived) || WithRunEndList.Count <= 0 ||
        !driveQualifies(WithRunSettings.WithRunEndRemovable)) {
        return false;
    }
    runWithRunDialogModal(WithRunListKind::End, nullptr);
    return true;
}
