#include "ui/style_page.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "../resources/dialogs_style_ids.h"
#include "ui/dialog_tooltips.h"
#include "ui/sheet_page.h"
#include "ui/style_records.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

constexpr UINT ErrorCaption = CaptionError;
constexpr UINT ErrorStyle = MB_ICONHAND;
constexpr UINT StyleLineFormat = 821;
constexpr int NumberTextCapacity = 16;
constexpr int StyleLineCapacity = 256;
const int TooltipControls[] = {IDC_STYLE_NAME, IDC_STYLE_COLUMNS, IDC_STYLE_ROWS, IDC_STYLE_USE_DESKTOP,
                               IDC_STYLE_DIVISION, IDC_STYLE_ADD};

struct Spinner {
    int control;
    int low;
    int high;
    int start;
};
const Spinner Spinners[] = {
    {IDC_STYLE_COLUMNS_SPIN, 3, 30, 10},
    {IDC_STYLE_ROWS_SPIN, 1, 15, 1},
    {IDC_STYLE_DIVISION_SPIN, 1, 5, 1},
};

HINSTANCE pageInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

int readNumber(HWND page, int control)
{
    char text[NumberTextCapacity] = {};
    GetDlgItemTextA(page, control, text, sizeof text);
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

void setNumber(HWND page, int control, int value)
{
    char text[NumberTextCapacity];
    std::snprintf(text, sizeof text, "%d", value);
    SetDlgItemTextA(page, control, text);
}

bool desktopTicked(HWND page)
{
    return IsDlgButtonChecked(page, IDC_STYLE_USE_DESKTOP) == BST_CHECKED;
}

void refreshEnabling(HWND page)
{
    const bool desktop = desktopTicked(page);
    EnableWindow(GetDlgItem(page, IDC_STYLE_COLUMNS), !desktop);
    EnableWindow(GetDlgItem(page, IDC_STYLE_COLUMNS_SPIN), !desktop);
    for (int id = IDC_STYLE_DIVISION_LABEL; id <= IDC_STYLE_DIVISION_RANGE; ++id) {
        EnableWindow(GetDlgItem(page, id), desktop);
    }
}

void clearFields(HWND page)
{
    SetDlgItemTextA(page, IDC_STYLE_NAME, "");
    for (const Spinner& s : Spinners) {
        SendDlgItemMessageA(page, s.control, UDM_SETPOS32, 0, s.start);
    }
    setNumber(page, IDC_STYLE_COLUMNS, Spinners[0].start);
    setNumber(page, IDC_STYLE_ROWS, Spinners[1].start);
    setNumber(page, IDC_STYLE_DIVISION, Spinners[2].start);
    CheckDlgButton(page, IDC_STYLE_USE_DESKTOP, BST_UNCHECKED);
}

void fillList(HWND page)
{
    HWND list = GetDlgItem(page, IDC_STYLE_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int position = 0; position < Styles.Count && position < MaximumStyleCount; ++position) {
        char line[StyleLineCapacity];
        if (formatStyleLine(pageInstance(), position, line, sizeof line)) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        }
    }
}

int chosenLine(HWND page)
{
    return static_cast<int>(SendDlgItemMessageA(page, IDC_STYLE_LIST, LB_GETCURSEL, 0, 0));
}

void showChosenStyle(HWND page)
{
    const StyleRecord* style = styleByNumber(Styles, chosenLine(page) + 1);
    if (style == nullptr) {
        return;
    }
    SetDlgItemTextA(page, IDC_STYLE_NAME, style->StyleName);
    setNumber(page, IDC_STYLE_COLUMNS, style->StyleXCount);
    setNumber(page, IDC_STYLE_ROWS, style->StyleYCount);
    setNumber(page, IDC_STYLE_DIVISION, style->StyleDivision);
    CheckDlgButton(page, IDC_STYLE_USE_DESKTOP, style->StyleUseDesktopWidth != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void resetPage(HWND page)
{
    clearFields(page);
    fillList(page);
}

// Add (replace = false) or change the chosen line; messages 822 to 824 on refusal.
void storeFields(HWND page, bool replace)
{
    char name[StyleNameCapacity + 1] = {};
    GetDlgItemTextA(page, IDC_STYLE_NAME, name, sizeof name);
    const int columns = readNumber(page, IDC_STYLE_COLUMNS);
    const int rows = readNumber(page, IDC_STYLE_ROWS);
    const int division = readNumber(page, IDC_STYLE_DIVISION);
    const bool desktop = desktopTicked(page);
    const int refusal = checkStyleFields(name, columns, rows, desktop);
    if (refusal != 0) {
        showMessage(page, pageInstance(), ErrorCaption, ErrorStyle, static_cast<UINT>(refusal));
        return;
    }
    const StyleRecord record = makeStyleRecord(name, columns, rows, desktop, division);
    if (replace) {
        if (!replaceStyle(Styles, chosenLine(page), record)) {
            return;
        }
    } else if (!addStyle(Styles, record)) {
        showMessage(page, pageInstance(), ErrorCaption, ErrorStyle, StyleListFullMessage);
        return;
    }
    resetPage(page);
}

void onPageCommand(HWND page, WORD control)
{
    switch (control) {
    case IDC_STYLE_LIST:
        showChosenStyle(page);
        break;
    case IDC_STYLE_ADD:
        storeFields(page, false);
        break;
    case IDC_STYLE_REPLACE:
        storeFields(page, true);
        break;
    case IDC_STYLE_DELETE:
        deleteStyle(Styles, chosenLine(page));
        resetPage(page);
        break;
    default:
        break;
    }
    refreshEnabling(page);
}

}  // namespace

bool formatStyleLine(HINSTANCE instance, int position, char* line, size_t capacity)
{
    const StyleRecord* style = styleByNumber(Styles, position + 1);
    char format[StyleLineCapacity];
    if (style == nullptr || LoadStringA(instance, StyleLineFormat, format, sizeof format) <= 0) {
        return false;
    }
    std::snprintf(line, capacity, format, style->StyleName, style->StyleXCount, style->StyleYCount,
                  style->StyleUseDesktopWidth != 0 ? "OK" : "NG", style->StyleDivision);
    return true;
}

INT_PTR CALLBACK stylePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(page, IDC_STYLE_NAME, EM_LIMITTEXT, StyleNameCapacity - 1, 0);
        for (const Spinner& s : Spinners) {
            SendDlgItemMessageA(page, s.control, UDM_SETRANGE32, s.low, s.high);
        }
        attachDialogTooltips(page, pageInstance(), TooltipControls, sizeof TooltipControls / sizeof TooltipControls[0]);
        resetPage(page);
        refreshEnabling(page);
        return TRUE;
    case WM_COMMAND:
        onPageCommand(page, LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        return answerSheetPageEnd(page, lParam) != SheetPageEnd::None;
    case WM_DESTROY:
        releaseDialogTooltips(page);
        return FALSE;
    default:
        return FALSE;
    }
}

PROPSHEETPAGEA stylePage(HINSTANCE instance)
{
    return sheetPage(instance, "OPTION_STYLE_DIALOG", stylePageProc);
}
