#pragma once
// Command-line switches of the program, matched with their case.

struct StartSwitches {
    bool startup = false;  // "/startup": passed by the start-up folder shortcut
    bool mobile = false;   // "/mobile": window positions are not remembered
    bool view = false;     // "/view": read-only
};

// argv[0] is the program name and is skipped; unknown arguments are ignored.
StartSwitches parseStartSwitches(int argc, const char* const* argv);
