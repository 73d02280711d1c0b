// Start-up of the real zelk.exe: from process creation until the main window is shown
// and its message loop answers, with a settings file of 30 tabs x 255 entries and warm
// icon caches, against an empty settings file. Both are measured side by side in one run.
#include <windows.h>

#include "ui/program_session.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;
constexpr int Repeats = 5;

// Seconds from CreateProcess until the window is visible and answers a sent message;
// then the program is closed (which saves) and awaited. Negative on failure.
double startOnce(const std::string& folder)
{
    session::Program program;
    const bool started = session::start(folder, program);
    const double spent = program.startSeconds;
    session::close(program);
    return started ? spent : -1;
}
}

int main()
{
    const std::string here = session::ownFolder();
    const std::string full = here + "\\startup_full";
    const std::string empty = here + "\\startup_empty";
    if (!session::prepareFolder(full) || !session::prepareFolder(empty)) {
        printf("window startup: zelk.exe not found beside the benchmarks\n");
        return 1;
    }
    if (!session::writeEmptySettings(empty + "\\default.ini") ||
        !session::writeSettings(full + "\\default.ini", session::systemPrograms(), Tabs, EntriesPerTab)) {
        printf("window startup: could not write the settings file\n");
        return 1;
    }
    // The first runs fill the icon caches and write them at close.
    if (startOnce(full) < 0 || startOnce(empty) < 0) {
        printf("window startup: zelk.exe did not start\n");
        return 1;
    }
    double bestFull = 1e30, bestEmpty = 1e30;
    for (int r = 0; r < Repeats; ++r) {
        bestEmpty = std::min(bestEmpty, startOnce(empty));
        bestFull = std::min(bestFull, startOnce(full));
    }
    printf("window startup: empty settings %.3f s, %d tabs x %d entries with warm caches %.3f s, ratio %.2f\n",
           bestEmpty, Tabs, EntriesPerTab, bestFull, bestFull / bestEmpty);
    return 0;
}
