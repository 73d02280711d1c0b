// The page "その他": the periodic save, how the popup launcher opens (wheel long press,
// wheel double click, hotkey 230) and the selected icon's special look.
#include <windows.h>
#include <commctrl.h>

#include "dialogs/option_page_common.h"
#include "dialogs/option_pages.h"
#include "popup/hook_loader.h"
#include "settings/settings_tables.h"
#include "ui/sheet_page.h"
#include "ui/window_timer_ids.h"
#include "win/hotkey_modifiers.h"
#include "win/program_windows.h"
#include "../resources/dialogs_options_ids.h"

namespace {
constexpr int PopupMenuHotKeyId = IDC_OTHER_HOTKEY;  // the window's hotkey 230

const SwitchBox Switches[] = {
    {IDC_OTHER_WHEEL_TIMER, &InfoRecord::UseMouseWheelTimer},
    {IDC_OTHER_WHEEL_DOUBLE_CLICK, &InfoRecord::UseMouseWheelDblClk},
    {IDC_OTHER_EXECUTE_INC, &InfoRecord::PopupMenuExecuteInc},
    {IDC_OTHER_LAYER_SHOW, &InfoRecord::LayerShow},
};
const int TooltipControls[] = {IDC_OTHER_SAVE_MODE,     IDC_OTHER_SAVE_MINUTES, IDC_OTHER_WHEEL_TIMER,
                               IDC_OTHER_WHEEL_DOUBLE_CLICK, IDC_OTHER_HOTKEY, IDC_OTHER_EXECUTE_INC,
                               IDC_OTHER_LAYER_SHOW};

void refreshEnabling(HWND page)
{
    enableControls(page, IDC_OTHER_SAVE_LABEL, IDC_OTHER_SAVE_MINUTES, isTicked(page, IDC_OTHER_SAVE_MODE));
}

int32_t shownMinutes()
{
    const int32_t minutes = InfoSettings.SaveMinute / MillisecondsPerMinute;
    return minutes < ShortestSaveMinutes ? ShortestSaveMinutes : (minutes > LongestSaveMinutes ? LongestSaveMinutes : minutes);
}

void fillPage(HWND page)
{
    setTicked(page, IDC_OTHER_SAVE_MODE, InfoSettings.SaveMode == 1);
    SendDlgItemMessageA(page, IDC_OTHER_SAVE_MINUTES, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessageA(page, IDC_OTHER_SAVE_SPIN, UDM_SETRANGE32, ShortestSaveMinutes, LongestSaveMinutes);
    SendDlgItemMessageA(page, IDC_OTHER_SAVE_SPIN, UDM_SETPOS32, 0, shownMinutes());
    SetDlgItemInt(page, IDC_OTHER_SAVE_MINUTES, static_cast<UINT>(shownMinutes()), FALSE);
    fillSwitches(page, Switches);
    SendDlgItemMessageA(page, IDC_OTHER_HOTKEY, HKM_SETHOTKEY, static_cast<WPARAM>(InfoSettings.PopupMenuHotKey & 0xFFFF), 0);
    refreshEnabling(page);
}

// Timer 4 runs exactly while the periodic save is on.
void applySaveTimer()
{
    if (MainWindow == nullptr) {
        return;
    }
    if (InfoSettings.SaveMode == 1) {
        SetTimer(MainWindow, PeriodicSaveTimerId, static_cast<UINT>(InfoSettings.SaveMinute), optionTimerProcedure());
    } else {
        KillTimer(MainWindow, PeriodicSaveTimerId);
    }
}

// The wheel settings decide whether the hook runs (message 846 or 847 when it cannot).
void applyMouseHook()
{
    if (InfoSettings.UseMouseWheelTimer != 0 || InfoSettings.UseMouseWheelDblClk != 0) {
        startMouseHook(MainWindow, optionPageInstance(), optionTimerProcedure());
    } else {
        unloadHookLibrary();
        if (MainWindow != nullptr) {
            KillTimer(MainWindow, WheelPollTimerId);
        }
    }
}

void storePage(HWND page)
{
    if (IsWindowEnabled(GetDlgItem(page, IDC_OTHER_SAVE_MODE)) && isTicked(page, IDC_OTHER_SAVE_MODE)) {
        InfoSettings.SaveMode = 1;
        InfoSettings.SaveMinute =
            clampedFieldNumber(page, IDC_OTHER_SAVE_MINUTES, ShortestSaveMinutes, LongestSaveMinutes) * MillisecondsPerMinute;
    } else {
        InfoSettings.SaveMode = 0;
    }
    applySaveTimer();
    storeSwitches(page, Switches);
    InfoSettings.PopupMenuHotKey = readHotKeyControl(page, IDC_OTHER_HOTKEY);
    if (MainWindow != nullptr) {
        replaceWindowHotKey(MainWindow, PopupMenuHotKeyId, InfoSettings.PopupMenuHotKey);
    }
    applyMouseHook();
}

void onCommand(HWND page, int control)
{
    if (control == IDC_OTHER_SAVE_MODE) {
        toggleTick(page, control);
    }
    toggleSwitch(page, Switches, control);
    refreshEnabling(page);
}
}

INT_PTR CALLBACK otherPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const PlainOptionPage Kind = {TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0], fillPage,
                                         onCommand, storePage};
    return runPlainOptionPage(Kind, page, message, wParam, lParam);
}

PROPSHEETPAGEA otherPage(HINSTANCE instance)
{
    return sheetPage(instance, "OPTION_OTHER_DIALOG", otherPageProc);
}
