#include "dialogs/startup_timer_interim.h"

#include "dialogs/options_sheet.h"
#include "ui/sheet_page.h"

namespace {
// An empty child dialog: the template's menu, class and title arrays are all empty.
struct alignas(4) EmptyPageTemplate {
    DLGTEMPLATE dialog;
    WORD menu;
    WORD windowClass;
    WORD title;
};
const EmptyPageTemplate EmptyPage = {{WS_CHILD | WS_DISABLED | WS_CAPTION, 0, 0, 0, 0, 250, 200}, 0, 0, 0};

INT_PTR CALLBACK emptyPageProc(HWND page, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        return answerSheetPageEnd(page, lParam) != SheetPageEnd::None;
    }
    return FALSE;
}
}

PROPSHEETPAGEA interimStartupTimerPage(HINSTANCE instance)
{
    PROPSHEETPAGEA page = sheetPage(instance, nullptr, emptyPageProc);
    page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    page.pResource = &EmptyPage.dialog;
    page.pszTitle = StartupTimerSheetTitle;
    return page;
}

void rememberStartupTimerEntry(int32_t, int32_t) {}
