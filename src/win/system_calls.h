#pragma once
// The calls through which the program asks the user or the machine something a test must
// answer instead: message boxes, the keyboard's state, the Windows version, desktop
// composition, the colour dialog, the two facts start-up checks and the folder browser. In the program each is a plain call of the system; the test support
// library links its own definitions of these functions in place of this file's.

#include <windows.h>
#include <shellapi.h>
#include <commdlg.h>
#include <shlobj.h>

int systemMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
SHORT systemKeyState(int key);
// The Windows version code (see version_code.h).
int systemVersionCode();
// Whether the desktop window manager composes (false without it).
bool systemCompositionEnabled();
bool systemRunsUnderWine();
bool systemUserIsAdministrator();
// The shell's folder browser (SHBrowseForFolderA): the chosen item list, or nullptr.
LPITEMIDLIST systemBrowseForFolder(BROWSEINFOA* info);
// The program file of a running process (process_image.h); false when it cannot be told.
bool systemProcessImagePath(DWORD processId, char* path, DWORD capacity);
// The notification-area icon (Shell_NotifyIconA).
BOOL systemNotifyIcon(DWORD message, NOTIFYICONDATAA* data);
// ChooseColorA; FALSE when the user cancelled.
BOOL systemChooseColour(CHOOSECOLORA* choice);
