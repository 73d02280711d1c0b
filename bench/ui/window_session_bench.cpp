// A session of the real zelk.exe with 30 tabs x 255 entries and warm icon caches, against
// one with an empty settings file, side by side in one run:
//   - the peak working set of the process after start and after showing every tab;
//   - a tab switch (the strip's wheel handler, which composes the new tab's grid, then the
//     paint of the window) against a bare message round trip to the same window, for the
//     first visit of each tab and for visits of tabs already shown; and the two halves of
//     a switch apart.
// Figures are medians over the rounds, with the lowest and highest value.
#include <windows.h>
#include <psapi.h>

#include "ui/program_session.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;
constexpr int Rounds = 5;

using Clock = std::chrono::steady_clock;

double megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

double peakWorkingSet(const session::Program& program)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(program.process.hProcess, &counters, sizeof counters)) {
        return -1;
    }
    return megabytes(counters.PeakWorkingSetSize);
}

template <class Step>
double milliseconds(Step step)
{
    const auto begin = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - begin).count() * 1000.0;
}

void roundTrip(HWND window)
{
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer);
}

struct SwitchTimes {
    double handler = 0;  // the strip's wheel handler: selection, scroll range, grid composed
    double paint = 0;    // painting what it left invalid, until the window answers again
};

// One notch of the wheel over the strip selects the next (forward) or previous tab; the
// window is painted before the step counts as done.
SwitchTimes switchTab(HWND window, HWND strip, bool forward)
{
    SwitchTimes times;
    const short delta = forward ? -WHEEL_DELTA : WHEEL_DELTA;
    times.handler = milliseconds([&] {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(strip, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0, SMTO_NORMAL, 60000,
                            &answer);
    });
    times.paint = milliseconds([&] {
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        roundTrip(window);
    });
    return times;
}

struct Figures {
    std::vector<double> emptyPeak, fullStartPeak, fullPeak;
    std::vector<double> roundTrips, firstVisits, revisits, handlers, paints;
};

bool runEmpty(const std::string& folder, Figures& figures)
{
    session::Program program;
    if (!session::start(folder, program)) {
        return false;
    }
    figures.emptyPeak.push_back(peakWorkingSet(program));
    session::close(program);
    return true;
}

bool runFull(const std::string& folder, Figures& figures)
{
    session::Program program;
    if (!session::start(folder, program)) {
        return false;
    }
    figures.fullStartPeak.push_back(peakWorkingSet(program));
    HWND strip = FindWindowExA(program.window, nullptr, "SysTabControl32", nullptr);
    if (strip == nullptr) {
        session::close(program);
        return false;
    }
    // Through every tab once (each shown for the first time), then back again.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < Tabs - 1; ++step) {
            figures.roundTrips.push_back(milliseconds([&] { roundTrip(program.window); }));
            const SwitchTimes times = switchTab(program.window, strip, pass == 0);
            (pass == 0 ? figures.firstVisits : figures.revisits).push_back(times.handler + times.paint);
            figures.handlers.push_back(times.handler);
            figures.paints.push_back(times.paint);
        }
    }
    figures.fullPeak.push_back(peakWorkingSet(program));
    session::close(program);
    return true;
}

void printSpread(const char* name, const std::vector<double>& values, const char* unit, double base)
{
    const session::Spread s = session::spreadOf(values);
    std::printf("%-44s %9.3f %s  (%.3f .. %.3f)", name, s.median, unit, s.low, s.high);
    if (base > 0) {
        std::printf("  ratio %.2f", s.median / base);
    }
    std::printf("\n");
}
}

int main()
{
    const std::string here = session::ownFolder();
    const std::string full = here + "\\session_full";
    const std::string empty = here + "\\session_empty";
    if (!session::prepareFolder(full) || !session::prepareFolder(empty)) {
        std::printf("window session: zelk.exe not found beside the benchmarks\n");
        return 1;
    }
    if (!session::writeSettings(full + "\\default.ini", session::systemPrograms(), Tabs, EntriesPerTab) ||
        !session::writeEmptySettings(empty + "\\default.ini")) {
        std::printf("window session: could not write the settings files\n");
        return 1;
    }
    Figures figures;
    // The first runs fill the icon caches and write them at close.
    if (!runFull(full, figures) || !runEmpty(empty, figures)) {
        std::printf("window session: zelk.exe did not start\n");
        return 1;
    }
    figures = Figures{};
    for (int r = 0; r < Rounds; ++r) {
        if (!runEmpty(empty, figures) || !runFull(full, figures)) {
            std::printf("window session: zelk.exe did not start\n");
            return 1;
        }
    }
    const double emptyPeak = session::spreadOf(figures.emptyPeak).median;
    std::printf("window session, %d tabs x %d entries, warm caches, %d rounds: median (lowest .. highest)\n", Tabs,
                EntriesPerTab, Rounds);
    printSpread("peak working set, empty settings", figures.emptyPeak, "MB", 0);
    printSpread("peak working set, full, after start", figures.fullStartPeak, "MB", 0);
    printSpread("peak working set, full, after every tab", figures.fullPeak, "MB", 0);
    std::vector<double> added;
    for (double peak : figures.fullPeak) {
        added.push_back(peak - emptyPeak);
    }
    printSpread("  above the empty start", added, "MB", 0);
    const double trip = session::spreadOf(figures.roundTrips).median;
    printSpread("message round trip", figures.roundTrips, "ms", trip);
    printSpread("tab switch, first visit of the tab", figures.firstVisits, "ms", trip);
    printSpread("tab switch, tab shown before", figures.revisits, "ms", trip);
    printSpread("  of which the wheel handler (every visit)", figures.handlers, "ms", trip);
    printSpread("  of which the paint (every visit)", figures.paints, "ms", trip);
    return 0;
}
