#pragma once
// One folder dropped with Ctrl held: offered as the current tab's sync folder.

#include <windows.h>

// Asks whether the folder becomes the tab's sync folder (message 849); Yes opens the sync
// settings dialog with the folder filled in, and its Cancel puts the old settings back.
// While the tab syncs, message 850 asks whether to register the folder instead. True when
// the drop is done with; false when it is to be registered as a plain drop.
bool offerSyncFolder(HWND window, const char* folder);
