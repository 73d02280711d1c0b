#pragma once
// The dialog "再構築" ("INFOREMAKE_DIALOG"): the bulk repair of the registered information
// and the replacement of one drive letter by another in every registered path.

#include <windows.h>

// Modal, with ModalDialogOpen set while it is open.
INT_PTR runInfoRebuildDialog(HWND owner);

// The procedure (tests run the dialog modeless).
INT_PTR CALLBACK rebuildDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
