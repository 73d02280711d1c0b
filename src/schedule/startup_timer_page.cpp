#include "schedule/startup_timer_page.h"

#include <commctrl.h>

#include "cache/file_choice.h"
#include "popup/path_edit.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_clock.h"
#include "schedule/timer_texts.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "win/show_message.h"
#include "../resources/dialogs_timers_ids.h"

namespace {
constexpr UINT LineMessage = 817;
constexpr UINT NoSecondsMessage = 814;
constexpr UINT NoPathMessage = 815;
constexpr UINT ListFullMessage = 816;
constexpr const char* DefaultSeconds = "30";
const int PageTooltips[] = {IDC_STARTUP_SECONDS, IDC_STARTUP_PATH, IDC_STARTUP_ADD, IDC_STARTUP_LIST,
                            IDC_STARTUP_REMOVE, IDC_STARTUP_STORE, IDC_STARTUP_ASK};

char PendingPath[PathCapacity] = {};

void resetFields(HWND page)
{
    SetDlgItemTextA(page, IDC_STARTUP_SECONDS, DefaultSeconds);
    SetDlgItemTextA(page, IDC_STARTUP_PATH, "");
}

void fillList(HWND page)
{
    HWND list = GetDlgItem(page, IDC_STARTUP_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; i < StartupTimerSettings.Count && i < StartupTimerCapacity; ++i) {
        const StartupTimerEntry& entry = StartupTimerSettings.Entries[i];
        char line[PathCapacity + 64];
        formatStringText(line, sizeof line, LineMessage, static_cast<unsigned>(startupTimerSeconds(entry)),
                         entry.StartupTimerPath);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
}

void afterChange(HWND page)
{
    fillList(page);
    resetFields(page);
}

int32_t chosenLine(HWND page)
{
    LRESULT index = SendDlgItemMessageA(page, IDC_STARTUP_LIST, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : static_cast<int32_t>(index);
}

void lineChosen(HWND page)
{
    int32_t index = chosenLine(page);
    if (index < 0 || index >= StartupTimerSettings.Count) {
        return;
    }
    const StartupTimerEntry& entry = StartupTimerSettings.Entries[index];
    SetDlgItemInt(page, IDC_STARTUP_SECONDS, startupTimerSeconds(entry), FALSE);
    SetDlgItemTextA(page, IDC_STARTUP_PATH, entry.StartupTimerPath);
}

// The fields' values, or the message that refuses them (0 when they pass).
UINT readFields(HWND page, uint32_t* seconds, char (&path)[PathCapacity])
{
    char text[16] = {};
    GetDlgItemTextA(page, IDC_STARTUP_SECONDS, text, sizeof text);
    *seconds = readClampedField(text, StartupSecondsTop);
    readDialogText(page, IDC_STARTUP_PATH, path, sizeof path);
    if (*seconds == 0) {
        return NoSecondsMessage;
    }
    return path[0] == '\0' ? NoPathMessage : 0;
}

void refuse(HWND page, UINT message)
{
    showMessage(page, scheduleInstance(), CaptionError, MB_ICONHAND, message);
}

void addEntry(HWND page)
{
    uint32_t seconds = 0;
    char path[PathCapacity] = {};
    if (UINT problem = readFields(page, &seconds, path)) {
        refuse(page, problem);
        return;
    }
    if (!addStartupTimerEntry(StartupTimerSettings, seconds, path)) {
        refuse(page, ListFullMessage);
        return;
    }
    afterChange(page);
}

void storeEntry(HWND page)
{
    const int32_t index = chosenLine(page);
    if (index < 0 || index >= StartupTimerSettings.Count) {
        return;
    }
    uint32_t seconds = 0;
    char path[PathCapacity] = {};
    if (UINT problem = readFields(page, &seconds, path)) {
        refuse(page, problem);
        return;
    }
    replaceStartupTimerEntry(StartupTimerSettings, index, seconds, path);
    afterChange(page);
}

void removeEntry(HWND page)
{
    if (removeStartupTimerEntry(StartupTimerSettings, chosenLine(page))) {
        afterChange(page);
    }
}

void initialise(HWND page)
{
    SendDlgItemMessageA(page, IDC_STARTUP_SECONDS_SPIN, UDM_SETRANGE32, 1, StartupSecondsTop);
    SendDlgItemMessageA(page, IDC_STARTUP_SECONDS, EM_LIMITTEXT, 9, 0);
    SendDlgItemMessageA(page, IDC_STARTUP_PATH, EM_LIMITTEXT, PathCapacity - 1, 0);
    attachPathEdit(GetDlgItem(page, IDC_STARTUP_PATH), nullptr);
    CheckDlgButton(page, IDC_STARTUP_ASK, InfoSettings.QuestionStartupTimer != 0 ? BST_CHECKED : BST_UNCHECKED);
    attachDialogTooltips(page, scheduleInstance(), PageTooltips, sizeof PageTooltips / sizeof PageTooltips[0]);
    afterChange(page);
    if (PendingPath[0] != '\0') {
        SetDlgItemTextA(page, IDC_STARTUP_PATH, PendingPath);
        PendingPath[0] = '\0';
    }
}

void browse(HWND page)
{
    char path[PathCapacity];
    if (chooseExistingFile(page, nullptr, path)) {
        SetDlgItemTextA(page, IDC_STARTUP_PATH, path);
    }
}

}  // namespace

INT_PTR CALLBACK startupTimerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        initialise(page);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_STARTUP_LIST:
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                lineChosen(page);
            }
            return TRUE;
        case IDC_STARTUP_ADD: addEntry(page); return TRUE;
        case IDC_STARTUP_STORE: storeEntry(page); return TRUE;
        case IDC_STARTUP_REMOVE: removeEntry(page); return TRUE;
        case IDC_STARTUP_BROWSE: browse(page); return TRUE;
        case IDC_STARTUP_ASK:
            InfoSettings.QuestionStartupTimer = IsDlgButtonChecked(page, IDC_STARTUP_ASK) == BST_CHECKED ? 1 : 0;
            return TRUE;
        default:
            return FALSE;
        }
    case WM_NOTIFY:
        // Every change is in the settings list already: OK and Cancel only close the page.
        return answerSheetPageEnd(page, lParam) != SheetPageEnd::None;
    case WM_DESTROY:
        releaseDialogTooltips(page);
        return FALSE;
    default:
        return FALSE;
    }
}

PROPSHEETPAGEA startupTimerPage(HINSTANCE instance)
{
    return sheetPage(instance, "STARTUP_TIMER_DIALOG", startupTimerPageProc);
}

void setPendingStartupTimerPath(const char* path)
{
    if (!copyText(PendingPath, sizeof PendingPath, path != nullptr ? path : "")) {
        PendingPath[0] = '\0';
    }
}
