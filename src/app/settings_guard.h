#pragma once
// What the program may do with "default.ini" in this run, decided when it is loaded:
// a file that is not understood as settings is kept aside untouched under a new name,
// a file of which something could not be taken in is copied before anything replaces
// it, and a read-only file is never replaced. Main thread only.

#include <windows.h>

#include "base/text.h"

// A new run: nothing blocked, no backup made yet.
void startSettingsRun();

// Loads the file into SettingsDocument and judges it. 1 when it is understood as a
// settings document (the owners then load from it); 0 to start as with no file (missing,
// a folder, or kept aside because it was not understood). Told to the user as needed.
int loadJudgedSettings(const char* path);

// After every owner has loaded: when something in the file was not taken in, a copy of
// the file is kept and the user is told how many entries and values were not loaded.
void keepWhatWasNotLoaded(const char* path);

// False while the settings file must not be written in this run (read-only, or a file
// that could not be kept aside). A target that has become read-only since is found here
// and told once.
bool settingsMayBeWritten(const char* target);

// Whether this save is the run's first to replace target: it then turns the file as it
// was at start into ".bak". backupTaken marks it done after a save that made it.
bool saveMakesBackup(const char* target);
void backupTaken(const char* target);

// The name "<path>.<kind>-YYYYMMDD-HHMMSS" (with "-2" and up when taken) that is free.
bool freeKeptName(char (&out)[PathCapacity], const char* path, const char* kind);
