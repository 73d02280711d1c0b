#pragma once
// The dialog "登録情報の編集" ("INFOEDIT_DIALOG"): path, parameters, working folder,
// comment and launch count of one registered entry.

#include <windows.h>

#include <cstdint>

// The launch count the editor takes (the up-down control's range).
constexpr uint32_t EditorCountLimit = 32767;

// Edits entry `index` of `tab` in a modal dialog (ModalDialogOpen set while it is open).
// Returns 1 when the entry was saved, 7 when nothing changed: no such entry, ViewMode
// (message 869) or Cancel.
INT_PTR runInfoEditor(HWND owner, int32_t tab, int32_t index);

// Which entry the dialog edits; its address is the dialog's creation parameter.
struct EditorTarget {
    int32_t Tab;
    int32_t Index;
};

// The procedure (tests run the dialog modeless with an EditorTarget).
INT_PTR CALLBACK entryEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
