#pragma once
// The program's start-up sequence.

#include <windows.h>

#include "app/start_switches.h"
#include "win/program_windows.h"

// The stages after the checks, given by the entry point.
struct StartupStages {
    // Creates the main window and the layer dialog, initialises and runs the message
    // loop; returns the exit code. nullptr: the program ends after the checks.
    int (*runWindows)(HINSTANCE instance, const StartSwitches& switches) = nullptr;
    // After the single-instance mutex is gone: automatic shutdown or the launches at exit.
    void (*afterWindows)() = nullptr;
};

enum class StartupOutcome {
    AnotherInstance,       // the running instance was activated; nothing else created
    RefusedAdministrator,  // message 898 shown, no window
    Ran,                   // went on to the windows (or ended there without them)
};

struct StartupResult {
    StartupOutcome outcome = StartupOutcome::Ran;
    int exitCode = 0;
};

// Steps of the entry point: paths, "sys.ini", switches, Shift, drive type, single
// instance, settings document, administrator refusal, then the windows.
StartupResult runStartup(HINSTANCE instance, int argc, const char* const* argv, const StartupStages& stages);

// Run modes from the switches, the Shift key and the drive the program lies on.
void decideRunModes(const StartSwitches& switches);

// The folder of the running executable (513-byte buffer), without a trailing separator.
bool getExecutableFolder(char* folder);
