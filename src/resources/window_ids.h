#pragma once
// Command and control identifiers of the main window's menus and of the tab dialogs.
// Plain #defines: the resource compiler reads this file too.

// Menu bar commands (the same numbers are the status-bar help texts of the string table).
#define IDM_TAB_CREATE 16
#define IDM_EXIT 18
#define IDM_SORT_NAME 21
#define IDM_SORT_COUNT 22
#define IDM_SORT_COUNT_NAME 23
#define IDM_SORT_NONE 24
#define IDM_OPTIONS 27
#define IDM_STYLE_OPTIONS 28
#define IDM_SEARCH 32
#define IDM_REBUILD 33
#define IDM_PROCESS_MONITOR 34
#define IDM_TIMER_LAUNCH 35
#define IDM_LINKED_LAUNCH 36
#define IDM_AUTO_SHUTDOWN 37
#define IDM_HELP 40
#define IDM_ABOUT 41

// "TAB_CREATE_DIALOG"
#define IDC_TAB_CREATE_NAME 64
#define IDC_TAB_CREATE_OK 65
// "TAB_RENAME_DIALOG"
#define IDC_TAB_RENAME_NAME 72
#define IDC_TAB_RENAME_OK 73
// "TAB_LIST_DIALOG"
#define IDC_TAB_LIST 364
#define IDC_TAB_LIST_SELECT 365
#define IDC_TAB_LIST_CLOSE 366

// Text of the commands whose part of the program is not there yet.
#define IDS_NOT_AVAILABLE 901
