#include "dialogs/options_sheet.h"

#include <imm.h>
#include <prsht.h>

#include <cstring>

#include "base/run_mode.h"
#include "dialogs/option_pages.h"
#include "popup/hotkey_page.h"
#include "popup/popup_menu_page.h"
#include "schedule/startup_timer_page.h"
#include "ui/after_dialog.h"
#include "ui/style_page.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/system_calls.h"

namespace {
constexpr char SheetProcedureProperty[] = "ZelkOptionsSheetProc";

struct OptionsPageRow {
    const char* title;
    PROPSHEETPAGEA (*describe)(HINSTANCE instance);
};
const OptionsPageRow OptionsPages[] = {
    {"通常設定", normalPage},
    {"システム設定", systemPage},
    {"ポップアップメニュー", popupMenuPage},
    {StyleSheetTitle, stylePage},
    {"ホットキー設定", hotKeyPage},
    {StartupTimerSheetTitle, startupTimerPage},
    {"その他", otherPage},
};
constexpr size_t OptionsPageCount = sizeof OptionsPages / sizeof OptionsPages[0];

// Enter in a field must not close the sheet: OK counts only from the button itself or
// without Enter held.
LRESULT CALLBACK sheetProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto original = reinterpret_cast<WNDPROC>(GetPropA(sheet, SheetProcedureProperty));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && systemKeyState(VK_RETURN) < 0 &&
        GetFocus() != GetDlgItem(sheet, IDOK)) {
        return 0;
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
        placeAtCursor(sheet);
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
}

size_t optionsPageCount() { return OptionsPageCount; }

const char* optionsPageTitle(size_t page) { return page < OptionsPageCount ? OptionsPages[page].title : nullptr; }

size_t optionsStartPage(const char* startTitle)
{
    for (size_t n = 0; startTitle != nullptr && n < OptionsPageCount; ++n) {
        if (std::strcmp(OptionsPages[n].title, startTitle) == 0) {
            return n;
        }
    }
    return 0;
}

void showOptionsSheet(HWND owner, const char* startTitle)
{
    HINSTANCE instance = sheetInstance();
    HPROPSHEETPAGE pages[OptionsPageCount] = {};
    UINT made = 0;
    UINT startPage = 0;
    const size_t wanted = optionsStartPage(startTitle);
    for (size_t n = 0; n < OptionsPageCount; ++n) {
        PROPSHEETPAGEA description = OptionsPages[n].describe(instance);
        HPROPSHEETPAGE page = CreatePropertySheetPageA(&description);
        if (page == nullptr) {
            continue;
        }
        if (n == wanted) {
            startPage = made;
        }
        pages[made++] = page;
    }
    if (made == 0) {
        return;
    }
    char caption[256] = "全体設定";
    LoadStringA(instance, OptionsSheetCaption, caption, sizeof caption);
    PROPSHEETHEADERA sheet = {};
    sheet.dwSize = sizeof sheet;
    sheet.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
    sheet.pfnCallback = sheetCallback;
    sheet.hwndParent = owner;
    sheet.hInstance = instance;
    sheet.pszCaption = caption;
    sheet.nPages = made;
    sheet.nStartPage = startPage;
    sheet.phpage = pages;
    setRunMode(ModalDialogOpen);
    PropertySheetA(&sheet);
    clearRunMode(ModalDialogOpen);
    closeInputMethod(owner);
    refreshAfterDialog();
}

void openOptionsSheet(HWND owner) { showOptionsSheet(owner, "OPTION_NORMAL_DIALOG"); }

void openStyleSheet(HWND owner) { showOptionsSheet(owner, StyleSheetTitle); }

void openStartupTimerSheet(HWND owner) { showOptionsSheet(owner, StartupTimerSheetTitle); }
