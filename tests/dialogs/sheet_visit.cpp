#include "sheet_visit.h"

#include <commctrl.h>

#include "base/run_mode.h"

namespace {
SheetVisit* Visit = nullptr;

BOOL CALLBACK findSheet(HWND window, LPARAM found)
{
    char className[32] = {};
    char caption[64] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window) && lstrcmpA(caption, "全体設定") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK onVisitTimer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND sheet = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findSheet, reinterpret_cast<LPARAM>(&sheet));
    if (Visit == nullptr || sheet == nullptr) {
        return;
    }
    ++Visit->ticks;
    if (!Visit->visited) {
        Visit->visited = true;
        Visit->modalSeen = hasRunMode(ModalDialogOpen);
        char caption[64] = {};
        GetWindowTextA(sheet, caption, sizeof caption);
        Visit->caption = caption;
        if (Visit->step) {
            Visit->step(sheet);
        }
        PostMessageA(sheet, PSM_PRESSBUTTON, Visit->button, 0);
    } else if (Visit->ticks > 200) {
        PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    }
}

}

void runSheet(SheetVisit& visit, const std::function<void()>& open)
{
    Visit = &visit;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, onVisitTimer);
    open();
    KillTimer(nullptr, timer);
    Visit = nullptr;
}

std::vector<std::string> tabTitles(HWND sheet, int* selected)
{
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    std::vector<std::string> titles;
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int n = 0; n < count; ++n) {
        char text[64] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, n, reinterpret_cast<LPARAM>(&item));
        titles.push_back(text);
    }
    *selected = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    return titles;
}
