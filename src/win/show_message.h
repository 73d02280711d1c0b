#pragma once
// Every message box of the program: caption and text by string-table number.

#include <windows.h>

// Captions used throughout the program.
constexpr UINT CaptionConfirm = 768;  // "確認"
constexpr UINT CaptionNotice = 769;   // "お知らせ"
constexpr UINT CaptionError = 770;    // "エラー"

// Loads the caption (into 256 bytes) and the printf format (into 384 bytes), formats the
// text (cut at 1,023 bytes) and shows it, with over-wide lines broken so that the box fits
// the work area. Returns the box's answer, or -1 when the caption
// or the text is not in the string table (nothing is shown then).
int showMessage(HWND owner, HINSTANCE instance, UINT captionId, UINT style, UINT textId, ...);

// Formats the text that showMessage would show; false when a string is missing.
bool formatMessageText(HINSTANCE instance, UINT captionId, UINT textId, char* caption,
                       char* text, va_list args);
