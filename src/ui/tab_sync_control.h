#pragma once
// What the tab strip and the drops ask of the directory synchronisation, which sits above
// the window: whether a tab's folder is watched, starting and stopping the watcher, the two
// sync dialogs and a folder dropped with Ctrl. The program fills it in before the window is
// created.

#include <windows.h>

#include <cstdint>

struct TabSyncControl {
    bool (*isTabSyncing)(int32_t tab) = nullptr;
    bool (*startTabSync)(int32_t tab) = nullptr;
    void (*stopTabSync)(int32_t tab) = nullptr;
    void (*openSyncSettings)(HWND window) = nullptr;  // "TAB_SYNCHRONIZE_DIALOG"
    void (*openSyncNow)(HWND window) = nullptr;       // "TAB_SYNCHRONIZE_OPTION_NOW_DIALOG"
    // True when the folder was taken as the current tab's synchronised folder; false lets
    // the drop register it as an entry.
    bool (*offerDroppedFolder)(HWND window, const char* folder) = nullptr;
};
extern TabSyncControl TabSync;

// The hooks are all set or none (a window without the synchronisation, in the tests).
inline bool tabSyncing(int32_t tab)
{
    return tab >= 0 && TabSync.isTabSyncing != nullptr && TabSync.isTabSyncing(tab);
}
