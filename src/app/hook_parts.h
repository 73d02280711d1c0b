#pragma once
// Connects the hook library to start-up, shutdown and the main window's menu loop.

void installHookLibraryParts();
