// The rebuild with every box ticked over 30 tabs of 255 entries (real files: shortcuts none,
// so every entry is rebuilt from its path; attributes, relative paths, both icon caches
// emptied and every icon fetched again), per entry, against the shell's icon requests
// alone (the large and the small icon of each entry through SHGetFileInfoA). The ratio
// shows what the rebuild costs beyond the shell. Medians of the rounds with their spread,
// the ratio the median of the per-round ratios.

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_stats.h"
#include "base/program_paths.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "dialogs/rebuild_entries.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "model/strip_tabs.h"
#include "model/tab_list.h"

namespace {
int32_t Tabs = 30;  // fewer with a first argument, for a quick look
constexpr int32_t EntriesPerTab = 255;

MemoryTabList BenchTabs;

std::string makeFiles()
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "zelk_rebuild_bench";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (int n = 0; n < EntriesPerTab; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "\\file_%03d.%s", n, n % 2 == 0 ? "txt" : "bmp");
        HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }
    return folder;
}

void fillStore(const std::string& folder)
{
    clearItemStore();
    for (int32_t tab = 0; tab < Tabs; ++tab) {
        for (int32_t n = 0; n < EntriesPerTab; ++n) {
            char path[MAX_PATH];
            std::snprintf(path, sizeof path, "%s\\file_%03d.%s", folder.c_str(), static_cast<int>(n),
                          n % 2 == 0 ? "txt" : "bmp");
            ItemFields fields{};
            fillItemRecord(fields, path, "", folder.c_str(), 0, false);
            fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
            addItem(fields, tab, 0, nullptr);
        }
    }
}

void shellRequests()
{
    for (int32_t tab = 0; tab < Tabs; ++tab) {
        for (int32_t n = 0; n < itemCount(tab); ++n) {
            const ItemRecord* entry = itemAt(tab, n);
            for (UINT size : {SHGFI_LARGEICON, SHGFI_SMALLICON}) {
                SHFILEINFOA info = {};
                if (SHGetFileInfoA(entry->FilePath, 0, &info, sizeof info, SHGFI_ICON | size) != 0 &&
                    info.hIcon != nullptr) {
                    DestroyIcon(info.hIcon);
                }
            }
        }
    }
}
}

int main(int argc, char** argv)
{
    if (argc > 1) {
        Tabs = std::max(1, std::min(30, std::atoi(argv[1])));
    }
    CoInitialize(nullptr);
    installItemIconHooks();
    setStripTabs(&BenchTabs);
    for (int32_t tab = 0; tab < Tabs; ++tab) {
        char name[16];
        std::snprintf(name, sizeof name, "Tab%02d", static_cast<int>(tab));
        BenchTabs.appendTab(name, 0);
    }
    const std::string folder = makeFiles();
    fillStore(folder);
    RebuildChoice everything;
    everything.Attributes = everything.Shortcuts = everything.Icons = everything.Regions = everything.Relative = true;
    everything.CrossDrive = true;
    Samples rebuild;
    Samples shell;
    const double entries = static_cast<double>(Tabs) * EntriesPerTab;
    for (int round = 0; round < 3; ++round) {
        rebuild.add(secondsOnce([] {}, [&] { rebuildInformation(everything, BenchTabs); }) / entries);
        shell.add(secondsOnce([] {}, [] { shellRequests(); }) / entries);
        std::fprintf(stderr, "round %d done\n", round + 1);
    }
    std::printf("rebuild, every box ticked, %d tabs x %d entries, per entry\n", static_cast<int>(Tabs),
                static_cast<int>(EntriesPerTab));
    std::printf("  rebuild:               %s\n", describe(rebuild, 1e6, "us").text);
    std::printf("  shell icon requests:   %s\n", describe(shell, 1e6, "us").text);
    std::printf("  rebuild / shell:       %s\n", ratio(ratiosOf(rebuild, shell)).text);
    clearItemStore();
    return 0;
}
