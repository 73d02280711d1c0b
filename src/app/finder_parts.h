#pragma once
// The search, rebuild, entry editor, process monitor and about box as parts of the main
// window (commands 32, 33, 1029, 34 and 41).

void installFinderParts();
