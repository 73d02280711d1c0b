#pragma once
// Runs the options sheet from a test: a thread timer finds the shown sheet, runs a step on
// it once and then presses a button; a sheet still open about 20 s later is cancelled.

#include <windows.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

struct SheetVisit {
    std::function<void(HWND sheet)> step;
    int button = PSBTN_CANCEL;
    bool visited = false;
    bool modalSeen = false;  // ModalDialogOpen while the sheet was shown
    int ticks = 0;
    std::string caption;
};

// Calls open (which runs the sheet modally) with the visit in place.
void runSheet(SheetVisit& visit, const std::function<void()>& open);
// The titles of the sheet's tabs and the selected one.
std::vector<std::string> tabTitles(HWND sheet, int* selected);
