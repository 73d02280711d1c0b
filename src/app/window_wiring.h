#pragma once
// Connects the main window to the parts of the program above it: the program's command
// table and the popup launcher's items for the window's command dispatch, and the tab
// strip's synchronisation. Call once before the main window is created (the tests call it
// for a window with the program's commands).

void wireMainWindow();
