#pragma once
// Puts the window states (tray icon, hiding, call-up, dragging, the layer view) into the
// grid's window side, with the program's timer procedure for their timers.

void installStatesParts();
