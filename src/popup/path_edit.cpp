#include "popup/path_edit.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "base/text.h"
#include "popup/popup_menu_list.h"

namespace {
constexpr char ProcedureProperty[] = "ZelkPathEditProc";
constexpr char RelativeProperty[] = "ZelkPathEditRelative";
constexpr WPARAM DoubleQuote = 34;

void takeDrop(HWND edit, HDROP drop)
{
    char path[PathCapacity] = {};
    UINT length = DragQueryFileA(drop, 0, path, sizeof path);
    DragFinish(drop);
    if (length == 0 || length >= sizeof path) {
        return;  // a path that does not fit is not cut into another one
    }
    SetWindowTextA(edit, path);
    HWND relative = static_cast<HWND>(GetPropA(edit, RelativeProperty));
    char relativePath[PathCapacity] = {};
    if (relative != nullptr) {
        relativeToProgram(path, relativePath);
        SetWindowTextA(relative, relativePath);
    }
}

LRESULT CALLBACK pathEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto original = reinterpret_cast<WNDPROC>(GetPropA(edit, ProcedureProperty));
    switch (message) {
    case WM_CHAR:
        if (wParam == DoubleQuote) {
            MessageBeep(0);
            return 0;
        }
        break;
    case WM_DROPFILES:
        takeDrop(edit, reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(edit, ProcedureProperty);
        RemovePropA(edit, RelativeProperty);
        break;
    default:
        break;
    }
    return original != nullptr ? CallWindowProcA(original, edit, message, wParam, lParam)
                               : DefWindowProcA(edit, message, wParam, lParam);
}
}

bool relativeToProgram(const char* path, char* out)
{
    out[0] = '\0';
    char program[PathCapacity] = {};
    DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    if (length == 0 || length >= sizeof program) {
        return false;
    }
    char relative[MAX_PATH] = {};
    if (!PathRelativePathToA(relative, program, FILE_ATTRIBUTE_NORMAL, path, FILE_ATTRIBUTE_NORMAL)) {
        return false;
    }
    return copyText(out, PathCapacity, relative);
}

void attachPathEdit(HWND edit, HWND relative)
{
    if (edit == nullptr || GetPropA(edit, ProcedureProperty) != nullptr) {
        return;
    }
    auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_WNDPROC));
    SetPropA(edit, ProcedureProperty, reinterpret_cast<HANDLE>(original));
    if (relative != nullptr) {
        SetPropA(edit, RelativeProperty, relative);
    }
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pathEditProc));
    DragAcceptFiles(edit, TRUE);
}

void readDialogText(HWND dialog, int control, char* buffer, size_t capacity)
{
    char text[PathCapacity * 2] = {};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    copyCutText(buffer, capacity, text);
}
