#pragma once
// The launcher's side of the mouse hook library: loading it from the program's own
// folder, setting and removing the hook, and telling it when the launcher's menus are
// open. Main thread only.

#include <windows.h>

// The library file beside zelk.exe; it is never searched for elsewhere.
constexpr const char* HookLibraryFileName = "zelk_hook_x64.dll";

// Messages of startMouseHook (caption 770, style 0x10).
constexpr UINT HookLibraryMissingMessage = 846;
constexpr UINT HookNotSetMessage = 847;
constexpr UINT WheelPollInterval = 200;  // timer 1, the long-press polling

// The loaded library and its five functions; all null while none is loaded.
struct HookLibrary {
    HMODULE module = nullptr;
    int (*setSendMouseActionInfo)(HWND window, UINT message) = nullptr;
    int (*setMouseHook)() = nullptr;
    int (*unMouseHook)() = nullptr;
    int (*isMouseHooking)() = nullptr;
    int (*setClosePopupMenuFlg)(int flag) = nullptr;
};
extern HookLibrary HookLibraryInUse;

// Unloads any library, then loads ExecutableFolder + "\zelk_hook_x64.dll" and binds the
// five functions. 1 when all are there (the close-menus flag is then cleared); 0 and
// nothing loaded otherwise.
int loadHookLibrary();

// Removes this launcher's hook when it has one and frees the library; nothing when none
// is loaded.
void unloadHookLibrary();

// Loads the library and sets the hook: message 846 when the library cannot be loaded,
// 847 when the hook cannot be set (then 0). On success the main window becomes the
// target of wheel double clicks (0x800A) and timer 1 runs (served by timerProcedure) while
// "UseMouseWheelTimer" is on.
int startMouseHook(HWND mainWindow, HINSTANCE instance, TIMERPROC timerProcedure);

// Another launcher may have made its window the target since, and ended: the activated
// launcher takes the wheel double clicks back. Nothing unless this copy hooks.
void reclaimHookTarget(HWND mainWindow);

// The main window's menu loop: clicks outside close its menus while one is open.
// Skipped when no library is loaded.
void setHookMenuOpen(bool open);
