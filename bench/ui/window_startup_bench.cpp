// Start-up of the real zelk.exe with a settings file of 30 tabs x 255 entries, side by side
// in one run against an empty settings file:
//   empty  - empty settings file;
//   warm   - the full file with the icon caches of an earlier run;
//   cold   - the full file with the cache files deleted.
// "Painted" is the time from process creation until the main window is visible, answers a
// sent message and has no part left to paint. A cold start fetches the entries' icons after
// the window is shown; they are all in place when the program's icon fetcher window (a
// message-only window that lives while icons are being fetched) has gone. Then the program
// is closed, which writes the caches, and awaited.
// The shell requests alone: the same icon requests the program makes for a cold start (one
// per entry whose file was not asked for in its tab before, large and small, each turned into
// its two pictures) made one after another in this process, with the program's own functions.
// Every figure is the median of the rounds with its spread; ratios are medians of the
// per-round ratios.
#include <windows.h>

#include "bench_stats.h"
#include "cache/icon_pictures.h"
#include "ui/program_session.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;
constexpr int Rounds = 5;
constexpr char FetcherClass[] = "ZelkIconFetch";

const std::string& programOf(const std::vector<std::string>& programs, int tab, int n)
{
    // The order session::writeSettings takes the programs in.
    return programs[(tab * EntriesPerTab + n) % programs.size()];
}

const char* const CacheFiles[] = {"Cache.arc", "CacheSmall.arc", "CacheRgn.arc", "CacheUser.arc",
                                  "CacheUserSmall.arc"};

void deleteCaches(const std::string& folder)
{
    for (const char* name : CacheFiles) {
        DeleteFileA((folder + "\\Cache\\" + name).c_str());
    }
}

// Bytes of the two icon caches (0 when missing).
unsigned long long iconCacheBytes(const std::string& folder)
{
    unsigned long long total = 0;
    for (int i = 0; i < 2; ++i) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA((folder + "\\Cache\\" + CacheFiles[i]).c_str(), GetFileExInfoStandard, &data)) {
            total += data.nFileSizeLow;
        }
    }
    return total;
}

HWND fetcherWindow()
{
    return FindWindowExA(HWND_MESSAGE, nullptr, FetcherClass, nullptr);
}

struct StartFigures {
    double painted = -1;  // seconds from process creation
    double iconsInPlace = -1;
    double exit = -1;     // from the close request until the process ended
    bool fetched = false; // the fetcher window was seen
};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Starts the program in the folder, waits until it is painted and, unless closeAtPaint,
// until its icons are in place; then closes it and waits for its end.
StartFigures startOnce(const std::string& folder, bool closeAtPaint = false)
{
    StartFigures figures;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + folder + "\\zelk.exe\"";
    const auto begin = Clock::now();
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return figures;
    }
    HWND window = nullptr;
    DWORD_PTR answer = 0;
    while (window == nullptr && since(begin) < 120) {
        HWND found = FindWindowA("ZELK_WINC", nullptr);
        if (fetcherWindow() != nullptr) {
            figures.fetched = true;
        }
        if (found != nullptr && IsWindowVisible(found) &&
            SendMessageTimeoutA(found, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer) &&
            !GetUpdateRect(found, nullptr, FALSE)) {
            window = found;
        } else {
            Sleep(1);
        }
    }
    if (window != nullptr) {
        figures.painted = since(begin);
        if (!closeAtPaint) {
            while (fetcherWindow() != nullptr && since(begin) < 600) {
                figures.fetched = true;
                Sleep(2);
            }
            figures.iconsInPlace = since(begin);
        }
        const auto closing = Clock::now();
        PostMessageA(window, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 120000);
        figures.exit = since(closing);
    } else {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return figures;
}

// The icon requests of a cold start: per tab, each file once (an entry whose file the tab
// already asked for finds its pictures in the cache).
std::vector<std::string> coldStartRequests(const std::vector<std::string>& programs)
{
    std::vector<std::string> requests;
    for (int t = 0; t < Tabs; ++t) {
        std::set<std::string> asked;
        for (int n = 0; n < EntriesPerTab; ++n) {
            const std::string& path = programOf(programs, t, n);
            if (asked.insert(path).second) {
                requests.push_back(path);
            }
        }
    }
    return requests;
}

double shellRequestsAlone(const std::vector<std::string>& requests)
{
    const auto begin = Clock::now();
    std::vector<uint8_t> colour;
    std::vector<uint8_t> mask;
    for (const std::string& path : requests) {
        for (bool small : {false, true}) {
            HICON icon = shellIconOf(path.c_str(), small);
            if (icon != nullptr) {
                iconPictures(icon, small ? SmallIconSize : LargeIconSize, colour, mask);
                DestroyIcon(icon);
            }
        }
    }
    return since(begin);
}
}

int main()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string here = session::ownFolder();
    const std::string full = here + "\\startup_full";
    const std::string cold = here + "\\startup_cold";
    const std::string empty = here + "\\startup_empty";
    if (!session::prepareFolder(full) || !session::prepareFolder(cold) || !session::prepareFolder(empty)) {
        printf("window startup: zelk.exe not found beside the benchmarks\n");
        return 1;
    }
    const std::vector<std::string> programs = session::systemPrograms();
    if (!session::writeEmptySettings(empty + "\\default.ini") ||
        !session::writeSettings(full + "\\default.ini", programs, Tabs, EntriesPerTab) ||
        !session::writeSettings(cold + "\\default.ini", programs, Tabs, EntriesPerTab)) {
        printf("window startup: could not write the settings file\n");
        return 1;
    }
    // The first runs fill the icon caches and write them at close.
    deleteCaches(full);
    if (startOnce(full).painted < 0 || startOnce(empty).painted < 0) {
        printf("window startup: zelk.exe did not start\n");
        return 1;
    }
    const std::vector<std::string> requests = coldStartRequests(programs);
    Samples emptyPainted, warmPainted, warmIcons, coldPainted, coldIcons, coldCacheBytes, shellAlone, pendingExit,
        warmExit;
    bool warmFetched = false;
    for (int r = 0; r < Rounds; ++r) {
        emptyPainted.add(startOnce(empty).painted);
        StartFigures warm = startOnce(full);
        warmPainted.add(warm.painted);
        warmIcons.add(warm.iconsInPlace);
        warmExit.add(warm.exit);
        warmFetched = warmFetched || warm.fetched;
        deleteCaches(cold);
        StartFigures coldStart = startOnce(cold);
        coldPainted.add(coldStart.painted);
        coldIcons.add(coldStart.iconsInPlace);
        coldCacheBytes.add(static_cast<double>(iconCacheBytes(cold)));
        shellAlone.add(shellRequestsAlone(requests));
        deleteCaches(cold);
        pendingExit.add(startOnce(cold, true).exit);
    }
    printf("window startup, %d tabs x %d entries (%zu files), median of %d rounds (lowest..highest)\n", Tabs,
           EntriesPerTab, programs.size(), Rounds);
    printf("  empty settings, painted          %s\n", seconds(emptyPainted).text);
    printf("  warm caches, painted             %s: %s the empty start%s\n", seconds(warmPainted).text,
           ratio(ratiosOf(warmPainted, emptyPainted)).text, warmFetched ? " (icons were fetched!)" : "");
    printf("  cold (no caches), painted        %s: %s the empty start\n", seconds(coldPainted).text,
           ratio(ratiosOf(coldPainted, emptyPainted)).text);
    printf("  cold, every icon in place        %s: %s the shell requests alone\n", seconds(coldIcons).text,
           ratio(ratiosOf(coldIcons, shellAlone)).text);
    printf("  the shell requests alone         %s for %zu files, large and small\n", seconds(shellAlone).text,
           requests.size());
    printf("  icon caches written by the cold start: %.0f bytes (median)\n", coldCacheBytes.median());
    printf("  closing: warm %s, cold while icons are pending %s\n", seconds(warmExit).text,
           seconds(pendingExit).text);
    return 0;
}
