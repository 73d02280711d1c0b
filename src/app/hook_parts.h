#pragma once
// Connects the hook library to start-up and shutdown.

void installHookLibraryParts();
