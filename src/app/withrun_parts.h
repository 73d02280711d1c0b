#pragma once
// Connects the launches at start and at exit and the automatic shutdown to start-up, the
// save cycle, the main window's commands and timer 5, and the steps after the message loop.

void installWithRunParts();

// After the message loop and the mutex: the session end an automatic shutdown asked for,
// otherwise the launches at exit.
void runAfterWindows();
