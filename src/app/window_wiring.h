#pragma once
// Connects the main window to the parts of the program that are there: fills the
// window's hooks. Members someone else has already set are left alone.

void installWindowParts();
