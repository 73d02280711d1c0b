#pragma once
// The owners that initialisation, saving and shutdown call at fixed places. Each owner
// puts its own functions here when it is set up (before prepareEarly); a member left
// nullptr is skipped, so the order of the calls and of the sections in the saved file
// never depends on which owners exist. Loaders and savers work on SettingsDocument.

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct LifecycleHooks {
    // Directory synchronisation of tabs.
    void (*loadDirectoryChangeFunctions)() = nullptr;
    void (*freeDirectoryChangeFunctions)() = nullptr;
    void (*startSyncAtStartup)() = nullptr;
    void (*stopAllTabSync)() = nullptr;  // returns only when every watcher has ended

    // Installer-shortcut functions used by shortcut resolution.
    void (*loadInstallerFunctions)() = nullptr;
    void (*freeInstallerFunctions)() = nullptr;

    // Process-exit waiter of the timer launches: returns only when the waiter has ended.
    void (*stopExitWaiter)() = nullptr;

    // Startup-timer list and the launches at start and at exit.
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

    // File hotkeys and the hotkey settings block.
    void (*clearHotkeySettings)() = nullptr;
    void (*registerFileHotkeys)() = nullptr;
    void (*unregisterFileHotkeys)() = nullptr;  // ids 0xFF..0x103 and 0x85

    // Mouse hook library.
    void (*loadMouseHook)() = nullptr;
    void (*unloadMouseHook)() = nullptr;

    // Grid styles. clearStyles sets the count to 0 and empties the table.
    void (*installBuiltInStyles)() = nullptr;
    void (*clearStyles)() = nullptr;
    void (*loadStyles)() = nullptr;
    void (*saveStyles)() = nullptr;
    int (*styleCount)() = nullptr;
    void (*applyStyle)(int style, int statusBarBottom) = nullptr;

    // Tab strip and grid of the main window.
    void (*resetTabBackgrounds)() = nullptr;       // 30 fresh, empty background holders
    void (*removeAllTabs)() = nullptr;
    void (*addTab)(const char* name, int attribute) = nullptr;
    int (*currentTab)() = nullptr;                 // -1 when none is selected
    bool (*currentTabText)(char* text, size_t cap) = nullptr;
    bool (*selectTabByName)(const char* name) = nullptr;
    void (*updateScrollBar)() = nullptr;
    int (*gridScrollPosition)() = nullptr;         // 0 when the scroll bar is disabled
    int (*gridCursorIndex)() = nullptr;            // row * columns + column
    void (*restoreGridPosition)(int cursorIndex, int scrollPosition) = nullptr;
    void (*getCellSize)(int* width, int* height) = nullptr;
    void (*setCellSize)(int width, int height) = nullptr;
    void (*releaseGridResources)() = nullptr;
    // Status bar, scroll bar and tooltip window; then the notification-area icon.
    void (*destroyChildWindows)() = nullptr;
    void (*removeNotifyIcon)() = nullptr;
};

extern LifecycleHooks LifecycleHooksInUse;
