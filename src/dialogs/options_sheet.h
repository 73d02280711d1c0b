#pragma once
// The options sheet "全体設定": seven pages in a fixed order, opened at the page a caller
// names by its title.

#include <windows.h>

#include <cstddef>

constexpr UINT OptionsSheetCaption = 813;
constexpr char StyleSheetTitle[] = "スタイル";
constexpr char StartupTimerSheetTitle[] = "スタートアップタイマー設定";

// The page whose title is startTitle; 0 (the first page) for null or a title no page has.
size_t optionsStartPage(const char* startTitle);
// Titles of the pages in the sheet's order (for tests and the start page).
size_t optionsPageCount();
const char* optionsPageTitle(size_t page);

// Runs the sheet modally, owned by owner, with ModalDialogOpen set; afterwards the input
// method of the owner is closed and the grid and window are refreshed.
void showOptionsSheet(HWND owner, const char* startTitle);

// The menu commands that open it: 27 at the first page, 28 at "スタイル", and 1051 at
// "スタートアップタイマー設定".
void openOptionsSheet(HWND owner);
void openStyleSheet(HWND owner);
void openStartupTimerSheet(HWND owner);
