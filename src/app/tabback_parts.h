#pragma once
// Connects the tab background dialog to the main window's command 1085 and Shift+B.
// Members already set by someone else are left alone. Call once before the main window is
// created.

void installTabBackgroundParts();
