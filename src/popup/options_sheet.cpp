#include "popup/options_sheet.h"

#include <imm.h>
#include <prsht.h>

#include "base/run_mode.h"
#include "win/program_windows.h"
#include "popup/hook_loader.h"
#include "popup/hotkey_page.h"
#include "popup/popup_menu_page.h"
#include "settings/settings_tables.h"
#include "ui/style_page.h"
#include "ui/window_parts.h"
#include "ui/window_timer_ids.h"

namespace {
constexpr UINT OptionsSheetCaption = 813;
constexpr char SheetProcedureProperty[] = "ZelkOptionsSheetProc";
bool OkChosen = false;

// Enter in a field must not close the sheet: OK counts only from the button itself or
// without Enter held.
LRESULT CALLBACK sheetProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto original = reinterpret_cast<WNDPROC>(GetPropA(sheet, SheetProcedureProperty));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        if (GetKeyState(VK_RETURN) < 0 && GetFocus() != GetDlgItem(sheet, IDOK)) {
            return 0;
        }
        OkChosen = true;
    }
    if (message == WM_NCDESTROY && original != nullptr) {
        SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(sheet, SheetProcedureProperty);
    }
    return original != nullptr ? CallWindowProcA(original, sheet, message, wParam, lParam)
                               : DefWindowProcA(sheet, message, wParam, lParam);
}

int CALLBACK sheetCallback(HWND sheet, UINT message, LPARAM)
{
    if (message == PSCB_INITIALIZED && sheet != nullptr) {
        SetPropA(sheet, SheetProcedureProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrA(sheet, GWLP_WNDPROC)));
        SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sheetProc));
    }
    return 0;
}

HINSTANCE sheetInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

void closeInputMethod(HWND owner)
{
    HIMC context = owner != nullptr ? ImmGetContext(owner) : nullptr;
    if (context != nullptr) {
        ImmSetOpenStatus(context, FALSE);
        ImmReleaseContext(owner, context);
    }
}

// The wheel settings decide whether the hook runs (message 846 or 847 when it cannot).
void applyMouseSettings(HWND owner)
{
    if (InfoSettings.UseMouseWheelTimer != 0 || InfoSettings.UseMouseWheelDblClk != 0) {
        if (WindowParts.startMouseHook != nullptr) {
            WindowParts.startMouseHook(owner, sheetInstance());
        } else {
            startMouseHook(owner, sheetInstance(), nullptr);
        }
    } else {
        unloadHookLibrary();
        KillTimer(owner, WheelPollTimerId);
    }
}
}

void showOptionsSheet(HWND owner, const char* startTitle)
{
    HINSTANCE instance = sheetInstance();
    PROPSHEETPAGEA pages[4] = {popupMenuPage(instance), stylePage(instance), hotKeyPage(instance)};
    UINT pageCount = 3;
    if (WindowParts.startupTimerPage != nullptr) {
        pages[pageCount++] = WindowParts.startupTimerPage(instance);
    }
    char caption[256] = "全体設定";
    LoadStringA(instance, OptionsSheetCaption, caption, sizeof caption);
    PROPSHEETHEADERA sheet = {};
    sheet.dwSize = sizeof sheet;
    sheet.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
    sheet.pfnCallback = sheetCallback;
    sheet.hwndParent = owner;
    sheet.hInstance = instance;
    sheet.pszCaption = caption;
    sheet.nPages = pageCount;
    sheet.ppsp = pages;
    if (startTitle != nullptr) {
        sheet.dwFlags |= PSH_USEPSTARTPAGE;
        sheet.pStartPage = startTitle;
    }
    OkChosen = false;
    setRunMode(ModalDialogOpen);
    PropertySheetA(&sheet);
    clearRunMode(ModalDialogOpen);
    closeInputMethod(owner);
    if (OkChosen) {
        applyMouseSettings(owner);
    }
    callPart(WindowParts.redrawGrid);
    if (owner != nullptr) {
        InvalidateRect(owner, nullptr, FALSE);
    }
}

void openOptionsSheet(HWND owner)
{
    showOptionsSheet(owner, "OPTION_NORMAL_DIALOG");
}
