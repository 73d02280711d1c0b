#pragma once
// The path fields of the launcher's dialogs: a typed double quote is refused with a beep,
// and a file dropped onto the field becomes its text; when the field has a relative-path
// field beside it, that one gets the dropped path relative to the program file.

#include <windows.h>

#include <cstddef>

// Subclasses the edit control; relative may be null. The subclass goes with the control.
void attachPathEdit(HWND edit, HWND relative);

// The path relative to the program file (PathRelativePathToA between two files), into a
// 513-byte buffer; false (out empty) when there is none.
bool relativeToProgram(const char* path, char* out);

// A control's text into a buffer of capacity bytes, cut on a character boundary.
void readDialogText(HWND dialog, int control, char* buffer, size_t capacity);
