#pragma once
// Command 40: the help file beside the program, or message 848 when it is missing.

#include <windows.h>

constexpr char HelpFileName[] = "Zelk.chm";
constexpr UINT HelpFileMissingMessage = 848;

void openHelp(HWND window);
