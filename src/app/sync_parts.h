#pragma once
// Connects the directory synchronisation of tabs to start-up, shutdown and the tab strip.

void installSyncParts();
