/*
 * Defines the shared window state, null or zero until assigned.
 */
#include "win/program_windows.h"

HINSTANCE ProgramInstance = nullptr;
HWND MainWindow = nullptr;
HWND LayerDialog = nullptr;
MainWindowChildren MainChildren;
