/*
 * Helpers that place a dialog, read its fields and report errors, each working only on the window
 * it is given.
 */
#include "dialogs/dialog_common.h"

#include "base/text.h"
#include "win/program_windows.h"
#include "win/show_message.h"

void centreDialog(HWND dialog)
{
    RECT area{};
    RECT frame{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0) || !GetWindowRect(dialog, &frame)) {
        return;
    }
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The area's left edge is added because a docked taskbar can shift it. With left 0, width 1920
    // and a dialog of 400, x is 760.
    const int x = area.left + ((area.right - area.left) - width) / 2;
    const int y = area.top + ((area.bottom - area.top) - height) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void readControlText(HWND dialog, int control, char* text, size_t capacity)
{
    if (capacity == 0) {
        return;
    }
    // Leaves an empty string if the control cannot be read.
    text[0] = '\0';
    GetDlgItemTextA(dialog, control, text, static_cast<int>(capacity));
    text[capacity - 1] = '\0';
    dropTrailingLeadByte(text);
}

void showFinderError(HWND owner, UINT message)
{
    showMessage(owner, ProgramInstance, CaptionError, MB_ICONHAND, message);
}
