#pragma once
// The file dialogs of the icon commands and the background dialog; the test support library links its own
// definitions of these functions in place of this file's, to choose files for a test.

#include <windows.h>
#include <commdlg.h>

BOOL cacheOpenFileDialog(OPENFILENAMEA* dialog);
BOOL cacheSaveFileDialog(OPENFILENAMEA* dialog);
