// 1,000 files appearing in a watched folder in one burst: the time from the start of the
// burst until the last of them is registered in the tab (the watcher, the one-second quiet
// period, the worker and the main thread's batches), per file, against a plain
// FindFirstFileA walk of the same files. Rounds of the two alternate in one run; medians
// with spreads and the median of the per-round ratios. Also the batches, the redraws of
// the shown tab and any overflowed read of each burst.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_stats.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "sync/sync_counters.h"
#include "sync/tab_sync.h"
#include "ui/grid_sources.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
constexpr int Files = 1000;
constexpr int Rounds = 5;
int Redraws = 0;

void pumpFor(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(5);
    } while (GetTickCount64() < end);
}

void writeEmpty(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
}

void removeFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (listing != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
            }
        } while (FindNextFileA(listing, &found));
        FindClose(listing);
    }
    RemoveDirectoryA(folder.c_str());
}

// Probes until the watcher is seen reading; the probe entries are taken out again.
bool waitUntilWatching(const std::string& folder)
{
    for (int probe = 0; probe < 10; ++probe) {
        writeEmpty(folder + "\\probe" + std::to_string(probe) + ".exe");
        for (int wait = 0; wait < 60; ++wait) {
            pumpFor(50);
            if (itemCount(0) > 0) {
                pumpFor(1500);
                while (itemCount(0) > 0) {
                    removeItem(0, 0);
                }
                return true;
            }
        }
    }
    return false;
}

double plainWalkSeconds(const std::string& folder, int* seen)
{
    const auto start = std::chrono::steady_clock::now();
    WIN32_FIND_DATAA found;
    int count = 0;
    HANDLE listing = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (listing != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                std::strncmp(found.cFileName, "file", 4) == 0) {
                ++count;
            }
        } while (FindNextFileA(listing, &found));
        FindClose(listing);
    }
    *seen = count;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}

int main()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "ZelkSyncBench";
    RegisterClassA(&windowClass);
    MainWindow = CreateWindowExA(0, "ZelkSyncBench", "bench", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                 instance, nullptr);
    if (MainWindow == nullptr || createTabStrip(MainWindow, instance, nullptr) == nullptr ||
        addTab(TabStrip.Window, "Bench", 0) < 0) {
        std::printf("no window\n");
        return 1;
    }
    selectTab(TabStrip.Window, 0);
    // Every redraw of the grid ends by letting the layer view follow it.
    GridWindowSideInUse.updateLayer = [] { ++Redraws; };
    loadDirectoryChangeFunctions();

    char here[MAX_PATH];
    GetCurrentDirectoryA(sizeof here, here);
    const std::string folder = std::string(here) + "\\sync_burst_bench";
    Samples burst, walk, batches, redraws;
    uint32_t overflowed = 0;
    int status = 0;
    for (int round = 0; round < Rounds; ++round) {
        removeFolder(folder);
        CreateDirectoryA(folder.c_str(), nullptr);
        clearItemStore();
        std::strcpy(TabRecords[0].Sync.TabSyncDirPath, folder.c_str());
        std::strcpy(TabRecords[0].Sync.TabSyncExtension, "exe;lnk;");
        TabRecords[0].Sync.TabSyncFilterMode = 3;
        TabRecords[0].Sync.TabSyncDirDeep = 0;
        if (!startTabSync(0) || !waitUntilWatching(folder)) {
            std::printf("the watcher did not start\n");
            return 1;
        }
        const uint32_t batchesBefore = SyncCountersInUse.Batches.load();
        const uint32_t overflowBefore = SyncCountersInUse.OverflowedReads.load();
        Redraws = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Files; ++i) {
            writeEmpty(folder + "\\file" + std::to_string(i) + ".exe");
        }
        const ULONGLONG deadline = GetTickCount64() + 120000;
        while (itemCount(0) < Files && GetTickCount64() < deadline) {
            pumpFor(1);
        }
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int registered = itemCount(0);
        pumpFor(1500);  // a late batch would still be counted
        stopTabSync(0);
        int seen = 0;
        walk.add(plainWalkSeconds(folder, &seen) / Files);
        burst.add(spent / Files);
        batches.add(SyncCountersInUse.Batches.load() - batchesBefore);
        redraws.add(Redraws);
        overflowed += SyncCountersInUse.OverflowedReads.load() - overflowBefore;
        if (registered != Files || seen != Files) {
            std::printf("round %d: %d of %d registered, %d listed\n", round, registered, Files, seen);
            status = 1;
        }
    }
    removeFolder(folder);
    freeDirectoryChangeFunctions();
    std::printf("burst of %d files to the last registration, per file: %s\n", Files, milliseconds(burst).text);
    std::printf("plain FindFirstFileA walk of the same files, per file:  %s\n", milliseconds(walk).text);
    std::printf("ratio burst / walk:                                    %s\n", ratio(ratiosOf(burst, walk)).text);
    std::printf("batches per burst: %s; grid redraws per burst: %s; overflowed reads: %u\n",
                describe(batches, 1, "").text, describe(redraws, 1, "").text, overflowed);
    return status;
}
