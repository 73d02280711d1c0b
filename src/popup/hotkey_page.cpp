#include "popup/hotkey_page.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "win/show_message.h"
#include "win/program_windows.h"
#include "cache/file_choice.h"
#include "popup/hotkeys.h"
#include "popup/path_edit.h"
#include "popup/popup_menu_list.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "../resources/dialogs_popup_ids.h"

namespace {
constexpr UINT DuplicateMessage = 819;
constexpr UINT UnusableMessage = 818;
constexpr UINT ListTakenMessage = 900;
constexpr UINT AllUsableMessage = 820;
constexpr WPARAM ShiftAndControl = 0x300;  // HOTKEYF_SHIFT | HOTKEYF_CONTROL in the high byte
constexpr char KeyProcedureProperty[] = "ZelkHotKeyProc";

int hotKeyControl(int n) { return IDC_HOTKEY_FIRST + 4 * (n - 1); }
int pathField(int n) { return hotKeyControl(n) + 1; }
int browseButton(int n) { return hotKeyControl(n) + 2; }
int windowsBox(int n) { return hotKeyControl(n) + 3; }

HINSTANCE pageInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

bool ticked(HWND page, int box) { return IsDlgButtonChecked(page, box) == BST_CHECKED; }

int32_t hotKeyValue(HWND page, int control)
{
    return static_cast<int32_t>(SendDlgItemMessageA(page, control, HKM_GETHOTKEY, 0, 0) & 0xFFFF);
}

// Without the Windows key a launch hotkey always holds Shift and Ctrl: any other key typed
// into the control becomes that key with both.
LRESULT CALLBACK shiftControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto original = reinterpret_cast<WNDPROC>(GetPropA(control, KeyProcedureProperty));
    if (message == WM_KEYDOWN) {
        if (wParam != VK_SHIFT && wParam != VK_CONTROL && wParam != VK_LMENU) {
            SendMessageA(control, HKM_SETHOTKEY, (wParam & 0xFF) | ShiftAndControl, 0);
        }
        return 0;
    }
    if (message == WM_NCDESTROY && original != nullptr) {
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(control, KeyProcedureProperty);
    }
    return original != nullptr ? CallWindowProcA(original, control, message, wParam, lParam)
                               : DefWindowProcA(control, message, wParam, lParam);
}

}

void keepShiftAndControl(HWND control)
{
    if (control == nullptr || GetPropA(control, KeyProcedureProperty) != nullptr) {
        return;
    }
    SetPropA(control, KeyProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrA(control, GWLP_WNDPROC)));
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(shiftControlProc));
}

namespace {
void applyShiftControlRule(HWND page)
{
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        HWND control = GetDlgItem(page, hotKeyControl(n));
        auto original = reinterpret_cast<WNDPROC>(GetPropA(control, KeyProcedureProperty));
        if (!ticked(page, windowsBox(n)) && original == nullptr) {
            keepShiftAndControl(control);
        } else if (ticked(page, windowsBox(n)) && original != nullptr) {
            SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropA(control, KeyProcedureProperty);
        }
    }
}

void fillPage(HWND page)
{
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        const LaunchHotKeyRecord& record = HotKeySettings.Launch[n - 1];
        SendDlgItemMessageA(page, hotKeyControl(n), HKM_SETHOTKEY, static_cast<WPARAM>(record.HotKey & 0xFFFF), 0);
        CheckDlgButton(page, windowsBox(n), record.HotKeyWindows != 0 ? BST_CHECKED : BST_UNCHECKED);
        SendDlgItemMessageA(page, pathField(n), EM_LIMITTEXT, PathCapacity - 1, 0);
        SetDlgItemTextA(page, pathField(n), record.HotKeyFilePath);
        attachPathEdit(GetDlgItem(page, pathField(n)), nullptr);
    }
    SendDlgItemMessageA(page, IDC_HOTKEY_LIST, HKM_SETHOTKEY,
                        static_cast<WPARAM>(HotKeySettings.HotkeyListHotKey & 0xFFFF), 0);
    CheckDlgButton(page, IDC_HOTKEY_LIST_WINDOWS, HotKeySettings.HotkeyListWindowsKey != 0 ? BST_CHECKED : BST_UNCHECKED);
    applyShiftControlRule(page);
}

void browse(HWND page, int n)
{
    char path[PathCapacity];
    if (chooseExistingFile(page, nullptr, path)) {
        SetDlgItemTextA(page, pathField(n), path);
    }
}

void checkHotKeys(HWND page)
{
    int32_t values[LaunchHotKeyCount];
    int32_t windows[LaunchHotKeyCount];
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        values[n - 1] = hotKeyValue(page, hotKeyControl(n));
        windows[n - 1] = ticked(page, windowsBox(n)) ? 1 : 0;
    }
    const int32_t listValue = hotKeyValue(page, IDC_HOTKEY_LIST);
    const int32_t listWindows = ticked(page, IDC_HOTKEY_LIST_WINDOWS) ? 1 : 0;
    if (hotKeysDuplicate(values, windows, listValue, listWindows) != 0) {
        showMessage(page, pageInstance(), CaptionError, MB_ICONHAND, DuplicateMessage);
        return;
    }
    bool failed = false;
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        if (values[n - 1] != 0 && validateHotKey(values[n - 1], windows[n - 1]) == 0) {
            showMessage(page, pageInstance(), CaptionError, MB_ICONHAND, UnusableMessage, n);
            failed = true;
        }
    }
    if (listValue != 0 && validateHotKey(listValue, listWindows) == 0) {
        showMessage(page, pageInstance(), CaptionError, MB_ICONHAND, ListTakenMessage);
        failed = true;
    }
    if (!failed) {
        showMessage(page, pageInstance(), CaptionNotice, MB_OK, AllUsableMessage);
    }
}

// OK: each record from its controls; a value without a path is no hotkey.
void storePage(HWND page)
{
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        LaunchHotKeyRecord& record = HotKeySettings.Launch[n - 1];
        record.HotKey = hotKeyValue(page, hotKeyControl(n));
        record.HotKeyWindows = ticked(page, windowsBox(n)) ? 1 : 0;
        std::memset(record.HotKeyFilePath, 0, sizeof record.HotKeyFilePath);
        if (record.HotKey != 0) {
            readDialogText(page, pathField(n), record.HotKeyFilePath, sizeof record.HotKeyFilePath);
            if (record.HotKeyFilePath[0] == '\0') {
                record.HotKey = 0;
            }
        }
    }
    HotKeySettings.HotkeyListHotKey = hotKeyValue(page, IDC_HOTKEY_LIST);
    HotKeySettings.HotkeyListWindowsKey = ticked(page, IDC_HOTKEY_LIST_WINDOWS) ? 1 : 0;
}

void onCommand(HWND page, int control)
{
    if (control == IDC_HOTKEY_CHECK) {
        checkHotKeys(page);
        return;
    }
    for (int n = 1; n <= LaunchHotKeyCount; ++n) {
        if (control == browseButton(n)) {
            browse(page, n);
        } else if (control == windowsBox(n)) {
            applyShiftControlRule(page);
        }
    }
}

// Every control of the page from the first hotkey to the list's Windows-key box.
const int PageTooltips[] = {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
                            124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134};
}

int hotKeysDuplicate(const int32_t values[5], const int32_t windows[5], int32_t listValue, int32_t listWindows)
{
    for (int i = 0; i < LaunchHotKeyCount; ++i) {
        if (values[i] == 0) {
            continue;
        }
        if (values[i] == listValue && (windows[i] != 0) == (listWindows != 0)) {
            return 1;
        }
        for (int j = i + 1; j < LaunchHotKeyCount; ++j) {
            if (values[i] == values[j] && (windows[i] != 0) == (windows[j] != 0)) {
                return 1;
            }
        }
    }
    return 0;
}

INT_PTR CALLBACK hotKeyPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        unregisterLaunchHotKeys();
        fillPage(page);
        attachDialogTooltips(page, pageInstance(), PageTooltips, sizeof PageTooltips / sizeof PageTooltips[0]);
        return TRUE;
    case WM_COMMAND:
        onCommand(page, LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const SheetPageEnd end = answerSheetPageEnd(page, lParam);
        if (end == SheetPageEnd::Apply) {
            storePage(page);
        }
        return end != SheetPageEnd::None;
    }
    case WM_DESTROY:
        releaseDialogTooltips(page);
        registerLaunchHotKeys();
        return FALSE;
    default:
        return FALSE;
    }
}

PROPSHEETPAGEA hotKeyPage(HINSTANCE instance)
{
    return sheetPage(instance, "HOTKEY_DIALOG", hotKeyPageProc);
}
