// A one-off run over 10,000 files in nested folders (10 folders x 10 subfolders x 100
// files), registered into one tab with the icon caches on, against a plain FindFirstFileA
// walk of the same tree that only counts the files, and against registering the same paths
// without a walk or a check for paths the tab holds. Rounds of the two alternate in one run;
// each round starts from an empty tab. Printed: medians with spreads, per file and whole,
// and the median of the per-round ratios.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/cache_hooks.h"
#include "app/main_messages.h"
#include "bench_stats.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "sync/explore_run.h"
#include "sync/tab_sync.h"
#include "ui/registration.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
constexpr int Folders = 10;
constexpr int Subfolders = 10;
constexpr int FilesPerFolder = 100;
constexpr int Files = Folders * Subfolders * FilesPerFolder;
constexpr int Rounds = 5;

bool makeTree(const std::string& root)
{
    CreateDirectoryA(root.c_str(), nullptr);
    for (int f = 0; f < Folders; ++f) {
        std::string folder = root + "\\folder" + std::to_string(f);
        CreateDirectoryA(folder.c_str(), nullptr);
        for (int s = 0; s < Subfolders; ++s) {
            std::string inner = folder + "\\sub" + std::to_string(s);
            CreateDirectoryA(inner.c_str(), nullptr);
            for (int n = 0; n < FilesPerFolder; ++n) {
                std::string file = inner + "\\tool" + std::to_string(n) + ".exe";
                HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
                if (h == INVALID_HANDLE_VALUE) {
                    return false;
                }
                CloseHandle(h);
            }
        }
    }
    return true;
}

int plainWalk(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) {
            continue;
        }
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            count += plainWalk(folder + "\\" + found.cFileName);
        } else {
            ++count;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

// The same files' paths in walk order, for registering them without a walk.
void collectPaths(const std::string& folder, std::vector<std::string>& paths)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) {
            continue;
        }
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            collectPaths(folder + "\\" + found.cFileName, paths);
        } else {
            paths.push_back(folder + "\\" + found.cFileName);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

void emptyTab()
{
    while (itemCount(0) > 0) {
        removeItem(0, 0);
    }
}
}

int main()
{
    ProgramInstance = GetModuleHandleA(nullptr);
    setInfoDefaults();
    InfoSettings.UseCache = 1;
    installCacheHooks();
    Grid = standardGridState();
    HWND window = createMainWindow(ProgramInstance, mainWindowProc);
    MainWindow = window;
    if (window == nullptr || addTab(TabStrip.Window, "Bench", 0) < 0) {
        std::printf("no main window\n");
        return 1;
    }
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    std::string root = std::string(current) + "\\explore_bench_tree";
    if (!makeTree(root)) {
        std::printf("could not make the tree\n");
        return 1;
    }

    std::vector<std::string> paths;
    collectPaths(root, paths);
    Samples explore;
    Samples plain;
    Samples registration;
    int added = 0;
    int walked = 0;
    for (int round = 0; round < Rounds; ++round) {
        ExploreRun run;
        std::memset(&run.settings, 0, sizeof run.settings);
        std::strcpy(run.settings.TabSyncExtension, "exe;lnk;");
        run.settings.TabSyncFilterMode = 3;
        run.tab = 0;
        explore.add(secondsOnce(emptyTab, [&] {
            walkDirectory(root.c_str(), run.settings.TabSyncExtension, run.settings.TabSyncFilter, 0,
                          registerExploredFile, &run);
        }));
        added = run.added;
        plain.add(secondsOnce([] {}, [&] { walked = plainWalk(root); }));
        registration.add(secondsOnce(emptyTab, [&] {
            for (const std::string& path : paths) {
                registerFile(path.c_str(), 0, false);
            }
        }));
    }
    std::printf("one-off run over %d files (%d registered, plain walk saw %d), %d rounds\n", Files, added, walked,
                Rounds);
    std::printf("  one-off run:  %s whole, %s per file\n", seconds(explore).text,
                describe(explore, 1e6 / Files, "us").text);
    std::printf("  plain walk:   %s whole, %s per file\n", seconds(plain).text,
                describe(plain, 1e6 / Files, "us").text);
    std::printf("  registration alone (the same paths, no walk, no check): %s whole, %s per file\n",
                seconds(registration).text, describe(registration, 1e6 / Files, "us").text);
    std::printf("  ratio (one-off / plain walk): %s\n", ratio(ratiosOf(explore, plain)).text);
    std::printf("  ratio (one-off / registration alone): %s\n", ratio(ratiosOf(explore, registration)).text);
    DestroyWindow(window);
    return added == Files && walked == Files ? 0 : 1;
}
