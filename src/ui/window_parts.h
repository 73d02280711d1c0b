#pragma once
// What the main window asks of the other parts of the program: the grid and its drawing,
// the window states, launching, the popup launcher, synchronisation, scheduling and the
// dialogs. Each owner (or the composition root) fills in its members before the window
// is created. A member left nullptr is skipped; the commands and keys whose member is
// missing tell the user that the function is not available yet (commandUnavailable).

#include <windows.h>
#include <prsht.h>

#include <cstdint>

struct WindowPartHooks {
    // Grid, styles and drawing.
    void (*createStatusBuffer)(HWND window, int width, int height) = nullptr;
    void (*createBackBuffers)(HWND window, int width, int height) = nullptr;
    void (*registerCellTools)(HWND window) = nullptr;  // one tooltip tool per cell
    void (*prepareDrawing)(HWND window) = nullptr;     // before the window is first shown
    void (*releaseDrawing)() = nullptr;
    void (*paintGrid)(HWND window) = nullptr;          // WM_PAINT
    void (*paintStatusBar)(HWND statusBar) = nullptr;  // the status bar's WM_PAINT
    bool (*drawStatusPart)(const DRAWITEMSTRUCT* item) = nullptr;  // true when drawn
    void (*redrawGrid)() = nullptr;
    void (*refreshIcons)() = nullptr;
    void (*updateScrollRange)() = nullptr;
    void (*onGridSize)(HWND window, int width, int height) = nullptr;
    bool (*isPointerOverGrid)() = nullptr;
    void (*selectCellAt)(HWND window, int x, int y) = nullptr;  // click on the grid
    int32_t (*entryIndexAtPoint)(int x, int y) = nullptr;       // -1: no cell there
    void (*onVerticalScroll)(HWND window, WPARAM wParam) = nullptr;
    void (*onWheelScroll)(HWND window, int delta) = nullptr;    // plain wheel
    void (*onWheelCellSize)(HWND window, int delta) = nullptr;  // Shift + wheel
    bool (*onNavigationKey)(HWND window, WPARAM key) = nullptr; // arrows, pages, Home, End
    void (*switchToStyle)(int style) = nullptr;   // the style menu and Shift+S
    void (*nextStyle)() = nullptr;
    void (*applyCurrentStyle)() = nullptr;        // after the status bar was switched
    void (*openStylePage)(HWND window) = nullptr; // command 28
    void (*centreBackgroundBitmap)(HWND window) = nullptr;  // Space twice

    // Timers (all served by one procedure): 0 startup timer, 1 wheel long-press polling,
    // 2 the tab strip's desktop redraw, 5 automatic shutdown, 6 auto-hide, 7 window states.
    void (*onStartupTimer)(HWND window) = nullptr;
    void (*onWheelPollTimer)(HWND window) = nullptr;
    void (*onDesktopRedrawTimer)(HWND strip) = nullptr;
    void (*onAutoShutdownTimer)(HWND window) = nullptr;
    void (*onAutoHideTimer)(HWND window) = nullptr;
    void (*onWindowStateTimer)(HWND window) = nullptr;

    // Window states.
    void (*addNotifyIcon)(HWND window) = nullptr;
    void (*readdNotifyIcon)(HWND window) = nullptr;
    LRESULT (*onNotifyIcon)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
    void (*onActivate)(HWND window, WPARAM wParam) = nullptr;
    void (*onMove)(HWND window) = nullptr;
    void (*onKillFocus)(HWND window) = nullptr;
    void (*startDrag)(HWND window, LPARAM lParam) = nullptr;
    void (*endDrag)(HWND window) = nullptr;
    bool (*onDragMove)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;  // true: dragging
    void (*hideMainWindow)(HWND window) = nullptr;  // the caption's close button
    void (*toggleTopMost)(HWND window) = nullptr;
    void (*toggleMoveLock)(HWND window) = nullptr;
    void (*toggleSizeLock)(HWND window) = nullptr;
    void (*setAutoHide)(HWND window, bool on) = nullptr;
    void (*placeWindow)(HWND window, WPARAM key) = nullptr;  // Shift+1..4, W, Q
    void (*windowToPointer)(HWND window) = nullptr;          // hotkey 205
    void (*refreshLayerDialog)() = nullptr;
    DLGPROC layerDialogProc = nullptr;

    // Launching (the selected entry, with its own verbs).
    void (*launchSelectedEntry)(HWND window) = nullptr;
    void (*launchSelectedAsAdministrator)(HWND window) = nullptr;
    void (*toggleAlwaysAdministrator)(HWND window) = nullptr;
    void (*verifySignature)(HWND window) = nullptr;

    // Popup launcher and hotkeys.
    int (*appendEntryCommands)(HMENU menu) = nullptr;  // context menu items; their count
    // The entry a context-menu command applies to: the launcher's entry or the grid cursor.
    bool (*commandTarget)(int32_t* tab, int32_t* position) = nullptr;
    void (*onPopupCommand)(HWND window, WPARAM command) = nullptr;
    bool (*measurePopupItem)(MEASUREITEMSTRUCT* item) = nullptr;
    bool (*drawPopupItem)(const DRAWITEMSTRUCT* item) = nullptr;
    void (*onPopupRightButton)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
    bool (*popupContextMenuOpen)() = nullptr;
    void (*clearPopupContextMenu)() = nullptr;
    void (*openPopupLauncher)(HWND window) = nullptr;
    void (*onWheelDoubleClick)(HWND window) = nullptr;
    void (*showHotkeyList)(HWND window) = nullptr;
    void (*launchHotkey)(HWND window, int id) = nullptr;
    void (*setHookMenuOpen)(bool open) = nullptr;
    // Starts the hook library for the window, its timer served by the main timer procedure.
    int (*startMouseHook)(HWND window, HINSTANCE instance) = nullptr;

    // Directory synchronisation of tabs.
    bool (*isTabSyncing)(int32_t tab) = nullptr;
    bool (*startTabSync)(int32_t tab) = nullptr;
    void (*stopTabSync)(int32_t tab) = nullptr;
    void (*openSyncSettings)(HWND window) = nullptr;  // "TAB_SYNCHRONIZE_DIALOG"
    void (*openSyncNow)(HWND window) = nullptr;       // "TAB_SYNCHRONIZE_OPTION_NOW_DIALOG"
    bool (*dropSyncFolder)(HWND window, const char* folder) = nullptr;  // true: drop handled
    void (*openTabBackground)(HWND window) = nullptr; // "TAB_BACKINFO_OPTION_DIALOG"

    // Commands of later parts, by the menu command that opens them.
    void (*openOptions)(HWND window) = nullptr;         // 27
    void (*openSearch)(HWND window) = nullptr;          // 32
    void (*rebuildInformation)(HWND window) = nullptr;  // 33
    void (*openProcessMonitor)(HWND window) = nullptr;  // 34
    void (*openTimerLaunches)(HWND window) = nullptr;   // 35
    void (*openLinkedLaunches)(HWND window) = nullptr;  // 36
    void (*openAutoShutdown)(HWND window) = nullptr;    // 37
    void (*openAbout)(HWND window) = nullptr;           // 41
    void (*editEntry)(HWND window) = nullptr;           // 1029, on the command's entry
    void (*closeLinkedLaunchDialog)() = nullptr;        // before command 18 closes
    void (*itemCommand)(HWND window, int command) = nullptr;  // 1025..1033, 1048..1054
    void (*openStartLaunchDialog)(HWND window) = nullptr;     // the launches at start, once initialised
    void (*startStartupTimer)(HWND window, bool fromStartupSwitch) = nullptr;  // with "/startup"
};
extern WindowPartHooks WindowParts;

// Calls a hook when it is there.
template <class Function, class... Arguments>
void callPart(Function function, Arguments... arguments)
{
    if (function != nullptr) {
        function(arguments...);
    }
}

// Sets a hook unless another part has set it already.
template <class Function>
void fillPart(Function& member, Function function)
{
    if (member == nullptr) {
        member = function;
    }
}

// Message 901: the function belongs to a part of the program that is not there yet.
void commandUnavailable(HWND owner);

// Calls a command's hook, or tells the user that it is not available yet.
inline void runPartCommand(void (*command)(HWND), HWND window)
{
    if (command != nullptr) {
        command(window);
    } else {
        commandUnavailable(window);
    }
}
