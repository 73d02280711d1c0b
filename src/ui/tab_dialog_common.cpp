#include "base/run_mode.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

UINT checkNewTabName(const char* name)
{
    if (name[0] == ' ') {
        return TabNameBlankMessage;
    }
    if (tabExists(TabStrip.Window, name)) {
        return TabNameTakenMessage;
    }
    return 0;
}

void placeTabDialog(HWND dialog)
{
    if (WindowParts.placeAtCursor != nullptr) {
        WindowParts.placeAtCursor(dialog);
        return;
    }
    POINT pointer;
    RECT frame, work;
    GetCursorPos(&pointer);
    GetWindowRect(dialog, &frame);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    int x = pointer.x + width > work.right ? work.right - width : pointer.x;
    int y = pointer.y + height > work.bottom ? work.bottom - height : pointer.y;
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

INT_PTR runModalDialog(const char* templateName, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    bool wasOpen = hasRunMode(ModalDialogOpen);
    setRunMode(ModalDialogOpen);
    INT_PTR result = DialogBoxParamA(ProgramInstance, templateName, owner, procedure, parameter);
    if (!wasOpen) {
        clearRunMode(ModalDialogOpen);
    }
    return result;
}
