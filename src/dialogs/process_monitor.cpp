#include "dialogs/process_monitor.h"

#include <cstdio>
#include <cstring>

#include "../resources/dialogs_finder_ids.h"
#include "base/path_match.h"
#include "base/run_mode.h"
#include "base/text.h"
#include "dialogs/dialog_common.h"
#include "dialogs/process_choice.h"
#include "model/tab_slots.h"
#include "schedule/process_status.h"
#include "ui/dialog_tooltips.h"
#include "ui/entry_launch.h"
#include "ui/grid_scroll.h"
#include "ui/registration.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"
#include "win/show_message.h"
#include "win/system_calls.h"

namespace {
constexpr UINT RegisterQuestion = 852;
constexpr UINT CannotRegisterMessage = 853;
constexpr UINT RegisterFailedMessage = 854;
constexpr UINT TerminateQuestion = 855;
constexpr UINT TerminateFailedMessage = 856;
constexpr UINT CountText = 857;
constexpr UINT ChosenText = 858;

const int TooltipControls[] = {IDC_MONITOR_LIST,          IDC_MONITOR_CHOSEN,    IDC_MONITOR_REGISTER, IDC_MONITOR_REFRESH,
                               IDC_MONITOR_CLOSE_PROCESS, IDC_MONITOR_TERMINATE, IDC_MONITOR_CLOSE};

struct MonitorState {
    ProcessStatusFunctions Functions;
    ProcessEntry Processes[ProcessListCapacity];
    int Count = 0;
    int Chosen = -1;
    bool AscendingNext = true;
};
MonitorState Monitor;

HWND listOf(HWND dialog)
{
    return GetDlgItem(dialog, IDC_MONITOR_LIST);
}

void showCount(HWND dialog)
{
    char format[256];
    char line[300];
    if (LoadStringA(ProgramInstance, CountText, format, sizeof format) <= 0) {
        format[0] = '\0';
    }
    std::snprintf(line, sizeof line, format, Monitor.Count);
    SetDlgItemTextA(dialog, IDC_MONITOR_COUNT, line);
}

void fillList(HWND dialog)
{
    HWND list = listOf(dialog);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int n = 0; n < Monitor.Count; ++n) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Monitor.Processes[n].ModulePath));
    }
}

void refresh(HWND dialog)
{
    EnableWindow(GetDlgItem(dialog, IDC_MONITOR_REGISTER), FALSE);
    Monitor.Count = enumerateProcesses(Monitor.Functions, Monitor.Processes);
    if (Monitor.Count < 0 || Monitor.Count > ProcessListCapacity) {
        Monitor.Count = 0;
    }
    Monitor.Chosen = -1;
    fillList(dialog);
    SetDlgItemTextA(dialog, IDC_MONITOR_CHOSEN, "");
    showCount(dialog);
}

// Shell sort with the gap halved from half the count down to 1, by lstrcmpA.
void sortProcesses(bool ascending)
{
    for (int gap = Monitor.Count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < Monitor.Count; ++i) {
            for (int j = i - gap; j >= 0; j -= gap) {
                int order = lstrcmpA(Monitor.Processes[j].ModulePath, Monitor.Processes[j + gap].ModulePath);
                if (ascending ? order <= 0 : order >= 0) {
                    break;
                }
                ProcessEntry swap = Monitor.Processes[j];
                Monitor.Processes[j] = Monitor.Processes[j + gap];
                Monitor.Processes[j + gap] = swap;
            }
        }
    }
}

void onSort(HWND dialog)
{
    const bool ascending = Monitor.AscendingNext;
    sortProcesses(ascending);
    fillList(dialog);
    Monitor.Chosen = -1;
    SetDlgItemTextA(dialog, IDC_MONITOR_CHOSEN, "");
    EnableWindow(GetDlgItem(dialog, IDC_MONITOR_REGISTER), FALSE);
    SetDlgItemTextA(dialog, IDC_MONITOR_SORT, ascending ? "Up" : "Down");
    Monitor.AscendingNext = !ascending;
    SetFocus(listOf(dialog));
}

const ProcessEntry* chosenProcess()
{
    if (Monitor.Chosen < 0 || Monitor.Chosen >= Monitor.Count) {
        return nullptr;
    }
    return &Monitor.Processes[Monitor.Chosen];
}

void onChoose(HWND dialog)
{
    if (hasRunMode(ViewMode)) {
        return;
    }
    LRESULT line = SendMessageA(listOf(dialog), LB_GETCURSEL, 0, 0);
    if (line < 0 || line >= Monitor.Count) {
        return;
    }
    Monitor.Chosen = static_cast<int>(line);
    const ProcessEntry& process = Monitor.Processes[Monitor.Chosen];
    char format[256];
    char text[ProcessPathCapacity + 300];
    if (LoadStringA(ProgramInstance, ChosenText, format, sizeof format) <= 0) {
        format[0] = '\0';
    }
    std::snprintf(text, sizeof text, format, process.ModulePath, static_cast<unsigned>(process.ProcessId));
    SetDlgItemTextA(dialog, IDC_MONITOR_CHOSEN, text);
    EnableWindow(GetDlgItem(dialog, IDC_MONITOR_REGISTER), isRegistrableProcessPath(process.ModulePath));
}

// Process identifiers are reused: the listed one may belong to another program by now.
bool stillRunsListedProgram(const ProcessEntry& process)
{
    char running[ProcessPathCapacity];
    if (!systemProcessImagePath(process.ProcessId, running, sizeof running)) {
        return false;
    }
    return comparePathNoCase(running, process.ModulePath) == 0;
}

void onRegister(HWND dialog)
{
    const ProcessEntry* process = chosenProcess();
    if (process == nullptr) {
        return;
    }
    char path[PathCapacity];
    if (!copyText(path, sizeof path, process->ModulePath) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        showFinderError(dialog, CannotRegisterMessage);
        return;
    }
    const INT_PTR tab = runTabListDialog(dialog);
    char name[TabNameCapacity];
    if (tab < 0 || !readTabName(TabStrip.Window, static_cast<int32_t>(tab), name)) {
        return;
    }
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION, RegisterQuestion, path,
                    name) != IDYES) {
        return;
    }
    if (registerFile(path, static_cast<int32_t>(tab), true) != 1) {
        showFinderError(dialog, RegisterFailedMessage);
        return;
    }
    if (tab == currentTab(TabStrip.Window)) {
        updateScrollRange();
        redrawAndInvalidate();
    }
}

struct WindowSearch {
    DWORD ProcessId;
    HWND Found;
};

BOOL CALLBACK findProcessWindow(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->ProcessId) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

void onCloseProcess(HWND dialog)
{
    const ProcessEntry* process = chosenProcess();
    if (process == nullptr) {
        return;
    }
    if (!stillRunsListedProgram(*process)) {
        refresh(dialog);
        return;
    }
    WindowSearch search{process->ProcessId, nullptr};
    EnumWindows(findProcessWindow, reinterpret_cast<LPARAM>(&search));
    if (search.Found != nullptr) {
        PostMessageA(search.Found, WM_CLOSE, 0, 0);
    }
}

void onTerminate(HWND dialog)
{
    const ProcessEntry* process = chosenProcess();
    if (process == nullptr) {
        return;
    }
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION, TerminateQuestion,
                    process->ModulePath) != IDYES) {
        return;
    }
    ScopedKernelHandle handle;
    if (stillRunsListedProgram(*process)) {
        handle.reset(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process->ProcessId));
    }
    if (!handle) {
        showFinderError(dialog, TerminateFailedMessage);
        refresh(dialog);
        return;
    }
    TerminateProcess(handle.get(), 0);
    // The list is read again only once the process has gone, so it is not listed any more.
    WaitForSingleObject(handle.get(), 5000);
    refresh(dialog);
}

void onInit(HWND dialog)
{
    centreDialog(dialog);
    Monitor.AscendingNext = true;
    Monitor.Count = 0;
    Monitor.Chosen = -1;
    loadProcessStatusFunctions(Monitor.Functions);
    showCount(dialog);
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
    refresh(dialog);
}

void closeMonitor(HWND dialog, INT_PTR result)
{
    unloadProcessStatusFunctions(Monitor.Functions);
    EndDialog(dialog, result);
}

void onCommand(HWND dialog, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_MONITOR_SORT: onSort(dialog); break;
    case IDC_MONITOR_LIST:
        if (HIWORD(wParam) == LBN_SELCHANGE || HIWORD(wParam) == LBN_DBLCLK) {
            onChoose(dialog);
        }
        break;
    case IDC_MONITOR_REGISTER: onRegister(dialog); break;
    case IDC_MONITOR_REFRESH: refresh(dialog); break;
    case IDC_MONITOR_CLOSE_PROCESS: onCloseProcess(dialog); break;
    case IDC_MONITOR_TERMINATE: onTerminate(dialog); break;
    case IDC_MONITOR_CLOSE:
    case IDCANCEL: closeMonitor(dialog, LOWORD(wParam)); break;
    default: break;
    }
}
}

INT_PTR CALLBACK processMonitorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog);
        return TRUE;
    case WM_COMMAND:
        onCommand(dialog, wParam);
        return TRUE;
    case WM_CLOSE:
        closeMonitor(dialog, IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        releaseDialogTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runProcessMonitor(HWND owner)
{
    return DialogBoxParamA(ProgramInstance, "PROCESS_MONITOR_DIALOG", owner, processMonitorProc, 0);
}
