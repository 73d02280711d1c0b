#pragma once
// The about box "バージョン情報" ("VERSION_INFO_DIALOG"): the program's icon and three
// lines on the product, its rights and where to reach its makers.

#include <windows.h>

// Where the icon is drawn in the dialog's client area.
constexpr int AboutIconLeft = 9;
constexpr int AboutIconTop = 9;

// Modal, with ModalDialogOpen set while it is open.
INT_PTR runAboutBox(HWND owner);

INT_PTR CALLBACK aboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
