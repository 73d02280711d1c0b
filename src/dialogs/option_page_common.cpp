#include "dialogs/option_page_common.h"

#include <commctrl.h>

#include <cstdlib>

#include "dialogs/option_pages.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "win/program_windows.h"

OptionPageLinks OptionLinks;

TIMERPROC optionTimerProcedure() { return OptionLinks.timerProcedure; }

HINSTANCE optionPageInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

bool isTicked(HWND page, int box) { return IsDlgButtonChecked(page, box) == BST_CHECKED; }

void setTicked(HWND page, int box, bool on) { CheckDlgButton(page, box, on ? BST_CHECKED : BST_UNCHECKED); }

void toggleTick(HWND page, int box) { setTicked(page, box, !isTicked(page, box)); }

int32_t tickValue(HWND page, int box) { return isTicked(page, box) ? 1 : 0; }

void fillSwitches(HWND page, const SwitchBox* switches, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        setTicked(page, switches[i].box, InfoSettings.*switches[i].setting != 0);
    }
}

void storeSwitches(HWND page, const SwitchBox* switches, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        InfoSettings.*switches[i].setting = tickValue(page, switches[i].box);
    }
}

bool toggleSwitch(HWND page, const SwitchBox* switches, size_t count, int control)
{
    for (size_t i = 0; i < count; ++i) {
        if (switches[i].box == control) {
            toggleTick(page, control);
            return true;
        }
    }
    return false;
}

INT_PTR runPlainOptionPage(const PlainOptionPage& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        attachDialogTooltips(page, optionPageInstance(), kind.tooltipControls, kind.tooltipCount);
        kind.fill(page);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            kind.onClick(page, LOWORD(wParam));
        }
        return TRUE;
    case WM_NOTIFY: {
        const SheetPageEnd end = answerSheetPageEnd(page, lParam);
        if (end == SheetPageEnd::Apply) {
            kind.store(page);
        }
        return end != SheetPageEnd::None;
    }
    case WM_DESTROY:
        releaseDialogTooltips(page);
        return FALSE;
    default:
        return FALSE;
    }
}

void enableControls(HWND page, int first, int last, bool on)
{
    for (int control = first; control <= last; ++control) {
        HWND item = GetDlgItem(page, control);
        if (item != nullptr) {
            EnableWindow(item, on ? TRUE : FALSE);
        }
    }
}

int32_t readHotKeyControl(HWND page, int control)
{
    return static_cast<int32_t>(SendDlgItemMessageA(page, control, HKM_GETHOTKEY, 0, 0) & 0xFFFF);
}

int32_t clampedFieldNumber(HWND page, int field, int32_t low, int32_t high)
{
    char text[32] = {};
    GetDlgItemTextA(page, field, text, sizeof text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text) {
        return low;
    }
    return value < low ? low : (value > high ? high : static_cast<int32_t>(value));
}
