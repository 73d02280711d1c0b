#pragma once
// Connects the popup launcher, its menu list and the file hotkeys to start-up, saving and
// the main window.

void installPopupParts();
