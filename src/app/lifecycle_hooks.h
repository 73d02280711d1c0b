#pragma once
// The owners that initialisation, saving and shutdown call at fixed places and that are
// not linked in directly (window-side code, and subsystems that sit on top of this one).
// Each owner puts its functions here when it is set up, before prepareEarly; a member
// left nullptr is skipped, so the order of the calls and of the sections in the saved
// file never depends on which owners exist. Loaders and savers work on SettingsDocument.

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct LifecycleHooks {
    // The cache archives: read at start, the changed ones written at every save.
    void (*loadCacheArchives)() = nullptr;
    void (*saveCacheArchives)() = nullptr;
    // Icons missing from the caches: asked of the shell behind the window. Deferring begins
    // before the entries are loaded, the fetching once the grid shows its first cells; it is
    // stopped before the final save, which then writes what has been fetched.
    void (*deferIconFetches)() = nullptr;
    void (*startIconFetches)() = nullptr;
    void (*stopIconFetches)() = nullptr;

    // Directory synchronisation of tabs.
    void (*loadDirectoryChangeFunctions)() = nullptr;
    void (*freeDirectoryChangeFunctions)() = nullptr;
    void (*startSyncAtStartup)() = nullptr;
    void (*stopAllTabSync)() = nullptr;  // returns only when every watcher has ended

    // Process-exit waiter of the timer launches: returns only when the waiter has ended.
    void (*stopExitWaiter)() = nullptr;

    // Startup-timer list and the launches at start and at exit ("ZelkWithRun").
    void (*setLinkedLaunchDefaults)() = nullptr;
    void (*loadStartupTimer)() = nullptr;
    void (*saveStartupTimer)() = nullptr;
    void (*loadLinkedLaunches)() = nullptr;
    void (*saveLinkedLaunches)() = nullptr;

    // Popup launcher menu list. loadPopupMenuList answers false when the file has none.
    void (*clearPopupMenuList)() = nullptr;
    bool (*loadPopupMenuList)() = nullptr;
    void (*installDefaultPopupMenu)() = nullptr;
    void (*savePopupMenuList)() = nullptr;
    // The command ids of the list, in order, for the migration of version 1.0 files.
    size_t (*popupMenuEntryCount)() = nullptr;
    int32_t* (*popupMenuCommandId)(size_t index) = nullptr;

    // File hotkeys 1 to 5 (ids 0xFF..0x103) and the hotkey-list hotkey (0x85).
    void (*registerFileHotkeys)() = nullptr;
    void (*unregisterFileHotkeys)() = nullptr;

    // Mouse hook library.
    void (*loadMouseHook)() = nullptr;
    void (*unloadMouseHook)() = nullptr;

    // Main window side.
    TIMERPROC timerProcedure = nullptr;              // the one procedure of the main window's timers
    void (*applyStyle)(int style, int statusBarBottom) = nullptr;
    void (*updateScrollBar)() = nullptr;             // scroll range of the current tab
    void (*restoreGridPosition)(int cursorIndex, int scrollPosition) = nullptr;
    void (*releaseGridResources)() = nullptr;
    void (*destroyChildWindows)() = nullptr;         // status bar, scroll bar, tooltip
    void (*removeNotifyIcon)() = nullptr;
};

extern LifecycleHooks LifecycleHooksInUse;

// Runs a hook when its owner has set it.
inline void callHook(void (*hook)())
{
    if (hook != nullptr) {
        hook();
    }
}
