#pragma once
// The order in which the launcher's state comes into being, is written back while it
// runs, and is torn down. Every piece of state is loaded and saved by its owner; this
// file only fixes when. Main thread only.

#include <windows.h>

#include <cstdint>

#include "base/text.h"

// Path the settings were last loaded from ("" until a load succeeded); saves go there.
extern char LoadedSettingsPath[PathCapacity];
// 1 once a load succeeded; never cleared.
extern uint32_t SettingsLoaded;
// In "/mobile": the "Style" that was loaded, kept aside while the window runs in style 0.
extern int32_t SavedStyle;

// Main-window timers this file starts; the others belong to their owners.
constexpr UINT_PTR PeriodicSaveTimer = 4;
constexpr UINT_PTR AutoHideTimer = 6;
constexpr UINT AutoHideInterval = 500;

// SetLayeredWindowAttributes from user32, looked up by prepareEarly on systems that
// have layered windows; nullptr otherwise. Held until releaseLayeredWindowFunction.
using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
extern SetLayeredWindowAttributesFunction LayeredWindowAttributes;
void releaseLayeredWindowFunction();

// Called once after the main window exists: system functions, empty lists and holders,
// the cache archives (when "UseCache" is on).
void prepareEarly(HINSTANCE instance);

// Defaults of every bound setting, the linked-launch flags and the signature check.
void setDefaultSettings();

// The two built-in grid styles; the style count becomes 2.
void setDefaultStyles();

// Loads the whole state from the settings file, in its fixed order, and sets the window
// up for the run mode. Without a readable file one tab "Tab1" is made.
void initialise();

// Empties the settings document and loads SettingsFilePath into it. 1 on success (then
// LoadedSettingsPath and SettingsLoaded are set), 0 on failure.
int loadSettingsDocument();

// Writes the whole state: the settings file (the previous one kept as ".bak") and the
// changed cache archives. Does nothing in "/view". True when the settings file was
// written completely (a failed write leaves the old file and its backup untouched).
bool saveAll();

// Timer 4 of the main window: one periodic save per tick.
void onPeriodicSaveTimer();

// Why the window closes. A session end (WM_QUERYENDSESSION) marks the session as ending
// before anything else, so the launches at exit do not run during a log-off.
enum class ShutdownCause { Close, QueryEndSession };

// The main window's WM_CLOSE / WM_QUERYENDSESSION handling: timers, hotkeys, hook and
// watchers go, everything is saved, the waiter stops, the lists are freed and the main
// window is destroyed (its WM_DESTROY ends the message loop).
void shutdown(HWND mainWindow, ShutdownCause cause = ShutdownCause::Close);

// Convenience for the main window's message table.
LRESULT onQueryEndSession(HWND mainWindow);   // runs shutdown, answers TRUE
LRESULT onEndSession(WPARAM sessionEnding);   // wParam 1 marks the session as ending; answers 1
