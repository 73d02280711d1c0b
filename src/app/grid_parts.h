#pragma once
// Connects the grid to the program: the main window's hooks (drawing, scrolling, keys,
// clicks, styles, the style page) and the program's timer procedure on the grid's window
// side. Members already set by someone else are left alone. Call once before the main
// window is created.

void installGridParts();
