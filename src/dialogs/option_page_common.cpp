#include "dialogs/option_page_common.h"

#include <commctrl.h>

#include <cstdlib>

#include "dialogs/option_pages.h"
#include "win/program_windows.h"

OptionPageLinks OptionLinks;

TIMERPROC optionTimerProcedure() { return OptionLinks.timerProcedure != nullptr ? *OptionLinks.timerProcedure : nullptr; }

HINSTANCE optionPageInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

bool isTicked(HWND page, int box) { return IsDlgButtonChecked(page, box) == BST_CHECKED; }

void setTicked(HWND page, int box, bool on) { CheckDlgButton(page, box, on ? BST_CHECKED : BST_UNCHECKED); }

void toggleTick(HWND page, int box) { setTicked(page, box, !isTicked(page, box)); }

int32_t tickValue(HWND page, int box) { return isTicked(page, box) ? 1 : 0; }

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
