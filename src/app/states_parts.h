#pragma once
// Puts the window states (tray icon, hiding, call-up, dragging, the layer view) into the
// grid's links and the shutdown.

void installStatesParts();
