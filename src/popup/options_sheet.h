#pragma once
// The options sheet "全体設定" with the pages that the program has, in their order:
// "ポップアップメニュー", "スタイル", "ホットキー設定" and "スタートアップタイマー設定" (when its
// owner has given the page).

#include <windows.h>

// Runs the sheet modally with ModalDialogOpen set, opened at the page whose title is
// startTitle (the first page for null or a title no page has). Afterwards the input
// method of the owner is closed, the mouse hook follows the wheel settings and the grid
// is redrawn.
void showOptionsSheet(HWND owner, const char* startTitle);
// Command 27.
void openOptionsSheet(HWND owner);
