#pragma once
// The end of an options page: OK (PSN_APPLY) and Cancel (PSN_RESET) of the sheet.

#include <windows.h>
#include <prsht.h>

enum class SheetPageEnd { None, Apply, Reset };

// Which end a page's WM_NOTIFY announces; for Apply and Reset the sheet is answered
// PSNRET_NOERROR, so the page closes.
inline SheetPageEnd answerSheetPageEnd(HWND page, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || (header->code != PSN_APPLY && header->code != PSN_RESET)) {
        return SheetPageEnd::None;
    }
    SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
    return header->code == PSN_APPLY ? SheetPageEnd::Apply : SheetPageEnd::Reset;
}

// The description the sheet needs to create one page from its dialog template.
inline PROPSHEETPAGEA sheetPage(HINSTANCE instance, const char* dialogTemplate, DLGPROC procedure)
{
    PROPSHEETPAGEA page = {};
    page.dwSize = sizeof page;
    page.hInstance = instance;
    page.pszTemplate = dialogTemplate;
    page.pfnDlgProc = procedure;
    return page;
}
