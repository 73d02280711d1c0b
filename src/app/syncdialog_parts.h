#pragma once
// Connects the sync settings dialogs, the one-off walk and the Ctrl drop to the main
// window's tab commands and drops.

void installSyncDialogParts();
