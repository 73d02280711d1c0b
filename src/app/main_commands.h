#pragma once
// The program's command table: the main window's commands whose handlers live above the
// window (the dialogs, the window states, the entry commands, scheduling and the tab
// background), by command id.

#include <cstddef>

#include "ui/command.h"

constexpr size_t ProgramCommandCount = 35;
extern const CommandEntry ProgramCommandTable[ProgramCommandCount];

// The table and the popup launcher's items for the window's command dispatch.
ProgramCommands programCommands();
