// The page "通常設定": the registration switches, the entry limit, the hotkey that brings
// the window to the pointer, the window's transparency and the start-up shortcut.
#include <windows.h>
#include <commctrl.h>

#include "dialogs/option_page_common.h"
#include "dialogs/option_pages.h"
#include "dialogs/startup_shortcut.h"
#include "popup/hotkey_page.h"
#include "settings/settings_tables.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "ui/transparency.h"
#include "win/hotkey_modifiers.h"
#include "win/program_windows.h"
#include "win/system_calls.h"
#include "../resources/dialogs_options_ids.h"

namespace {
constexpr int MainHotKeyId = IDC_NORMAL_HOTKEY;  // the window's hotkey 205

const SwitchBox Switches[] = {
    {IDC_NORMAL_FILE_CHECK, &InfoRecord::FileCheck},
    {IDC_NORMAL_DEAD_LINK, &InfoRecord::DeadLink},
    {IDC_NORMAL_TOOLTIP, &InfoRecord::Tooltip},
    {IDC_NORMAL_SHORTCUT_FULL, &InfoRecord::ShortcutFull},
    {IDC_NORMAL_DELETE_CHECK, &InfoRecord::DeleteCheck},
    {IDC_NORMAL_ADD_MULTI_FILE, &InfoRecord::AddMultiFile},
    {IDC_NORMAL_NOT_DRIVE_RELATIVE, &InfoRecord::NotDriveRelative},
    {IDC_NORMAL_LIMIT, &InfoRecord::AddFileLimit},
};

const int TooltipControls[] = {IDC_NORMAL_FILE_CHECK, IDC_NORMAL_DEAD_LINK,      IDC_NORMAL_STARTUP_LINK,
                               IDC_NORMAL_TOOLTIP,    IDC_NORMAL_SHORTCUT_FULL,  IDC_NORMAL_DELETE_CHECK,
                               IDC_NORMAL_ADD_MULTI_FILE, IDC_NORMAL_NOT_DRIVE_RELATIVE, IDC_NORMAL_LIMIT,
                               IDC_NORMAL_LIMIT_COUNT, IDC_NORMAL_HOTKEY,        IDC_NORMAL_ALPHA};

// The page is modal inside a modal sheet: one at a time.
struct NormalPageState {
    uint8_t alphaAtOpening = 255;
    bool stored = false;
};
NormalPageState State;

bool hasTransparency() { return systemVersionCode() >= FirstLayeredVersionCode; }

void showTransparency(uint8_t alpha)
{
    if (MainWindow != nullptr) {
        applyTransparency(MainWindow, alpha);
    }
}

void refreshEnabling(HWND page)
{
    enableControls(page, IDC_NORMAL_LIMIT_COUNT, IDC_NORMAL_LIMIT_COUNT, isTicked(page, IDC_NORMAL_LIMIT));
}

void fillPage(HWND page)
{
    fillSwitches(page, Switches);
    char linkPath[PathCapacity] = {};
    setTicked(page, IDC_NORMAL_STARTUP_LINK, startupShortcutPath(linkPath, sizeof linkPath) && fileExists(linkPath));
    SendDlgItemMessageA(page, IDC_NORMAL_LIMIT_COUNT, EM_LIMITTEXT, 3, 0);
    SendDlgItemMessageA(page, IDC_NORMAL_LIMIT_SPIN, UDM_SETRANGE32, FewestEntriesLimit, MostEntriesLimit);
    SendDlgItemMessageA(page, IDC_NORMAL_LIMIT_SPIN, UDM_SETPOS32, 0, InfoSettings.AddFileLimitCount);
    SetDlgItemInt(page, IDC_NORMAL_LIMIT_COUNT, static_cast<UINT>(InfoSettings.AddFileLimitCount), FALSE);
    SendDlgItemMessageA(page, IDC_NORMAL_HOTKEY, HKM_SETHOTKEY, static_cast<WPARAM>(InfoSettings.MainHotKey & 0xFFFF), 0);
    keepShiftAndControl(GetDlgItem(page, IDC_NORMAL_HOTKEY));
    State = NormalPageState{};
    State.alphaAtOpening = InfoSettings.Alpha;
    if (hasTransparency()) {
        SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_SETRANGE, TRUE, MAKELPARAM(LowestAlpha, 255));
        SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_SETPOS, TRUE, InfoSettings.Alpha);
    } else {
        enableControls(page, IDC_NORMAL_ALPHA_GROUP, IDC_NORMAL_ALPHA_OPAQUE, false);
    }
    refreshEnabling(page);
}

uint8_t sliderAlpha(HWND page)
{
    const LRESULT position = SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_GETPOS, 0, 0);
    return static_cast<uint8_t>(position < LowestAlpha ? LowestAlpha : (position > 255 ? 255 : position));
}

void storePage(HWND page)
{
    if (hasTransparency()) {
        InfoSettings.Alpha = sliderAlpha(page);
    }
    storeSwitches(page, Switches);
    InfoSettings.MainHotKey = readHotKeyControl(page, IDC_NORMAL_HOTKEY);
    InfoSettings.AddFileLimitCount = clampedFieldNumber(page, IDC_NORMAL_LIMIT_COUNT, FewestEntriesLimit, MostEntriesLimit);
    char description[256] = "Zelk";
    LoadStringA(optionPageInstance(), StartupShortcutDescription, description, sizeof description);
    keepStartupShortcut(isTicked(page, IDC_NORMAL_STARTUP_LINK), description);
    if (MainWindow != nullptr) {
        replaceWindowHotKey(MainWindow, MainHotKeyId, InfoSettings.MainHotKey);
    }
    State.stored = true;
}

void onCommand(HWND page, int control)
{
    toggleSwitch(page, Switches, control);
    if (control == IDC_NORMAL_STARTUP_LINK) {
        toggleTick(page, control);
    }
    refreshEnabling(page);
}

// Leaving without OK puts back the transparency the page found.
void restoreUnlessStored()
{
    if (!State.stored && hasTransparency()) {
        showTransparency(State.alphaAtOpening);
    }
    State.stored = true;
}
}

INT_PTR CALLBACK normalPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        attachDialogTooltips(page, optionPageInstance(), TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
        fillPage(page);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            onCommand(page, LOWORD(wParam));
        }
        return TRUE;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(page, IDC_NORMAL_ALPHA) && hasTransparency()) {
            showTransparency(sliderAlpha(page));
        }
        return TRUE;
    case WM_NOTIFY:
        switch (answerSheetPageEnd(page, lParam)) {
        case SheetPageEnd::Apply: storePage(page); return TRUE;
        case SheetPageEnd::Reset: restoreUnlessStored(); return TRUE;
        case SheetPageEnd::None: return FALSE;
        }
        return FALSE;
    case WM_DESTROY:
        restoreUnlessStored();
        releaseDialogTooltips(page);
        return FALSE;
    default:
        return FALSE;
    }
}

PROPSHEETPAGEA normalPage(HINSTANCE instance)
{
    return sheetPage(instance, "OPTION_NORMAL_DIALOG", normalPageProc);
}
