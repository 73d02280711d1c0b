#include "hook/hook_procedure.h"

/* Atom of the system's menu window class "#32768". */
#define MenuClassAtom 0x8000

typedef struct MenuSearch {
    const ZelkHookWindowFunctions* functions;
    POINT point;
    int inside;
} MenuSearch;

void zelkSystemWindowFunctions(ZelkHookWindowFunctions* functions)
{
    functions->findWindow = FindWindowA;
    functions->isWindowVisible = IsWindowVisible;
    functions->enumWindows = EnumWindows;
    functions->getClassWord = GetClassWord;
    functions->getWindowRect = GetWindowRect;
    functions->postMessage = PostMessageA;
    functions->callNextHook = CallNextHookEx;
}

/* Stops at the first visible menu window whose rectangle holds the point strictly inside
   (a click on a menu's own border counts as outside). */
static BOOL CALLBACK findMenuUnderPoint(HWND window, LPARAM parameter)
{
    MenuSearch* search = (MenuSearch*)parameter;
    const ZelkHookWindowFunctions* f = search->functions;
    if (f->getClassWord(window, GCW_ATOM) != MenuClassAtom || !f->isWindowVisible(window)) {
        return TRUE;
    }
    RECT rect = {0, 0, 0, 0};
    if (!f->getWindowRect(window, &rect)) {
        return TRUE;
    }
    if (rect.left < search->point.x && search->point.x < rect.right && rect.top < search->point.y &&
        search->point.y < rect.bottom) {
        search->inside = 1;
        return FALSE;
    }
    return TRUE;
}

static void closeMenusOnOutsideClick(const ZelkHookWindowFunctions* f, HWND target, const MOUSEHOOKSTRUCT* mouse)
{
    if (mouse == NULL || target == NULL) {
        return;
    }
    HWND menu = f->findWindow("#32768", NULL);
    if (menu == NULL || menu == mouse->hwnd || !f->isWindowVisible(menu)) {
        return;
    }
    MenuSearch search;
    search.functions = f;
    search.point = mouse->pt;
    search.inside = 0;
    f->enumWindows(findMenuUnderPoint, (LPARAM)&search);
    if (!search.inside) {
        f->postMessage(target, WM_CANCELMODE, 0, 0);
    }
}

LRESULT zelkHookProcedure(const ZelkHookWindowFunctions* functions, const ZelkHookShared* shared, int code,
                          WPARAM wParam, LPARAM lParam)
{
    HHOOK next = NULL;
    if (shared != NULL) {
        /* Another process writes the block at any time: each field is read once. */
        const volatile ZelkHookShared* block = shared;
        next = block->hookHandle;
        if (code >= 0) {
            switch (wParam) {
            case WM_MBUTTONDBLCLK:
            case WM_NCMBUTTONDBLCLK: {
                HWND target = block->targetWindow;
                if (target != NULL) {
                    functions->postMessage(target, block->actionMessage, wParam, lParam);
                }
                break;
            }
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_NCLBUTTONDOWN:
            case WM_NCRBUTTONDOWN:
                if (block->closeMenusFlag != 0) {
                    closeMenusOnOutsideClick(functions, block->targetWindow, (const MOUSEHOOKSTRUCT*)lParam);
                }
                break;
            default:
                break;
            }
        }
    }
    return functions->callNextHook(next, code, wParam, lParam);
}
