#pragma once
// Control ids of the popup-menu page, its add dialog and the hotkey page. The numbers are
// also the string-table numbers of the controls' tooltips.

#define IDC_POPUP_LIST 80
#define IDC_POPUP_ADD 81
#define IDC_POPUP_UP 82
#define IDC_POPUP_DOWN 83
#define IDC_POPUP_REMOVE 84
#define IDC_POPUP_RESET 85
#define IDC_POPUP_STORE 86
#define IDC_POPUP_NAME 87
#define IDC_POPUP_PATH 88
#define IDC_POPUP_RELATIVE 89
#define IDC_POPUP_ARG 90

#define IDC_ADD_KIND 96
#define IDC_ADD_NAME 97
#define IDC_ADD_PATH 98
#define IDC_ADD_RELATIVE 99
#define IDC_ADD_ARG 100
#define IDC_ADD_OK 101
#define IDC_ADD_CANCEL 102

// Hotkey n (1 to 5): control 112 + 4 (n - 1), path field + 1, "参照" + 2, Windows key + 3.
#define IDC_HOTKEY_FIRST 112
#define IDC_HOTKEY_CHECK 132
#define IDC_HOTKEY_LIST 133
#define IDC_HOTKEY_LIST_WINDOWS 134
