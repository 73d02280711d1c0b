/*
 * Runs the modal about box from its dialog procedure. AboutIcon is shared state: it is loaded at
 * initialisation, drawn on each paint and cleared on closing, so the code serves one open box at a
 * time. Both ways of closing, by command or by WM_CLOSE, go through closeBox.
 */
#include "dialogs/about_box.h"

#include "../resources/dialogs_finder_ids.h"
#include "ui/tab_dialogs.h"
#include "win/program_windows.h"

namespace {
constexpr char ProductLine[] = "Zelk x64 Ver1.54";
constexpr char RightsLine[] = "Copyright (C) The Zelk developers";
constexpr char ContactLine[] = "ご意見・不具合は配布元までお寄せください";

HICON AboutIcon = nullptr;

// Half the desktop less half the client area, in both directions.
void centreOnDesktop(HWND dialog)
{
    RECT desktop{};
    RECT client{};
    RECT frame{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    // On a desktop 1920 wide, a client area of 300 gives x = 960 - 150 = 810.
    const int x = (desktop.right - desktop.left) / 2 - (client.right - client.left) / 2;
    const int y = (desktop.bottom - desktop.top) / 2 - (client.bottom - client.top) / 2;
    // The frame's own width and height are passed back, so the dialog moves without changing size.
    MoveWindow(dialog, x, y, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

void onInit(HWND dialog)
{
    // WM_INITDIALOG comes before the dialog is first painted, so onPaint finds the icon ready.
    AboutIcon = LoadIconA(ProgramInstance, MAKEINTRESOURCEA(1));
    SetDlgItemTextA(dialog, IDC_ABOUT_NAME, ProductLine);
    SetDlgItemTextA(dialog, IDC_ABOUT_RIGHTS, RightsLine);
    SetDlgItemTextA(dialog, IDC_ABOUT_CONTACT, ContactLine);
    centreOnDesktop(dialog);
}

void onPaint(HWND dialog)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (dc != nullptr && AboutIcon != nullptr) {
        DrawIcon(dc, AboutIconLeft, AboutIconTop, AboutIcon);
    }
    // Must run even when nothing was drawn: it ends the paint cycle that BeginPaint started.
    EndPaint(dialog, &paint);
}

void closeBox(HWND dialog, INT_PTR result)
{
    if (AboutIcon != nullptr) {
        DestroyIcon(AboutIcon);
        // A paint arriving after this draws no icon.
        AboutIcon = nullptr;
    }
    EndDialog(dialog, result);
}
}

INT_PTR CALLBACK aboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        onInit(dialog);
        return TRUE;
    case WM_PAINT:
        onPaint(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_ABOUT_CLOSE || LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            // The control's id becomes the dialog's result, so the caller can tell which button
            // closed it.
            closeBox(dialog, LOWORD(wParam));
        }
        return TRUE;
    case WM_CLOSE:
        closeBox(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR runAboutBox(HWND owner)
{
    return runModalDialog("VERSION_INFO_DIALOG", owner, aboutBoxProc, 0);
}
