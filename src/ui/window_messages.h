#pragma once
// The main window's custom messages and the (message, handler) table its procedure searches.

#include <windows.h>

#include <cstddef>

// Posted to the main window (wParam and lParam 0).
constexpr UINT ShutdownMessage = 0x8001;
constexpr UINT ForcedShutdownMessage = 0x8002;
constexpr UINT RestartMessage = 0x8003;
constexpr UINT ForcedRestartMessage = 0x8004;
constexpr UINT LogOffMessage = 0x8005;
constexpr UINT IgnoredMessage = 0x8006;
constexpr UINT CommandEndedMessage = 0x8007;
constexpr UINT WheelDoubleClickMessage = 0x800A;
constexpr UINT NotifyIconMessage = 0x8064;

using MessageHandler = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct MessageEntry {
    UINT Message;
    MessageHandler Handler;  // nullptr: the message is swallowed (0)
};

constexpr size_t MainMessageCount = 46;
// Searched from the first entry; the "TaskbarCreated" entry gets its number on first use.
extern MessageEntry MainMessageTable[MainMessageCount];
