// Window states, measured through the program's own message path on a real main window:
//   - one drag step (WM_MOUSEMOVE -> SetWindowPos -> WM_MOVE and its bookkeeping) with a
//     full 6 x 5 grid of real entries, a plain background against the desktop background
//     with MoveDraw on (which redraws the grid on every move);
//   - a refresh of the layer view after the selection moved to the next cell, along a row
//     whose entries all show the same icon against one whose icons alternate (the picture
//     hash spares the region build only in the first).
// Both sides of a comparison run in alternating rounds of one run; each figure is the
// median of the rounds with the lowest and highest, the ratio the median of the per-round
// ratios (bench_stats.h).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/cache_hooks.h"
#include "app/grid_parts.h"
#include "app/main_messages.h"
#include "app/states_parts.h"
#include "bench_stats.h"
#include "cache/entry_icons.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/grid_layout.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
constexpr int Rounds = 9;
constexpr int RoundMilliseconds = 300;
using Clock = std::chrono::steady_clock;

std::string systemFile(const char* name)
{
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    return std::string(system) + "\\" + name;
}

bool addEntry(int32_t tab, const std::string& path)
{
    ItemFields fields = {};
    std::snprintf(fields.FilePath, sizeof fields.FilePath, "%s", path.c_str());
    std::snprintf(fields.Name, sizeof fields.Name, "%s", path.substr(path.rfind('\\') + 1).c_str());
    fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
    char directory[PathCapacity];
    return entryIconDirectory(directory, tab, fields.FilePath) && addItem(fields, tab, 0, directory) >= 0;
}

// The programs of the system folder, each with its shell icon.
int32_t addPrograms(int32_t tab, int32_t count)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(systemFile("*.exe").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    do {
        addEntry(tab, systemFile(found.cFileName));
    } while (itemCount(tab) < count && FindNextFileA(search, &found));
    FindClose(search);
    return itemCount(tab);
}

// Seconds per step over one round.
template <class Step>
double secondsPerStep(Step step)
{
    int steps = 0;
    const auto start = Clock::now();
    auto now = start;
    while (now - start < std::chrono::milliseconds(RoundMilliseconds)) {
        step();
        GdiFlush();
        ++steps;
        now = Clock::now();
    }
    return std::chrono::duration<double>(now - start).count() / steps;
}

void holdLeftButton(bool down)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_LBUTTON] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

void pumpAll()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message != WM_QUIT) {
            DispatchMessageA(&message);
        }
    }
}

// One step of a drag: the pointer one pixel to the side and back, as the window sees it.
void dragStep(HWND window)
{
    static int side = 1;
    POINT pointer;
    GetCursorPos(&pointer);
    SetCursorPos(pointer.x + side, pointer.y);
    side = -side;
    SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 100));
}

void useBackground(int32_t tab, uint8_t kind)
{
    TabRecords[tab].Draw.TabDrawUseColor = kind;
    redrawGrid();
}

void benchDrag(HWND window)
{
    InfoSettings.MoveDraw = 1;
    RECT frame;
    GetWindowRect(window, &frame);
    SetCursorPos(frame.left + 100, frame.top + 150);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    holdLeftButton(true);
    Samples plain, desktop;
    for (int warm = 0; warm < 20; ++warm) {
        dragStep(window);
    }
    for (int round = 0; round < Rounds; ++round) {
        useBackground(0, 1);
        plain.add(secondsPerStep([&] { dragStep(window); }));
        useBackground(0, 4);
        desktop.add(secondsPerStep([&] { dragStep(window); }));
        pumpAll();
    }
    holdLeftButton(false);
    SendMessageA(window, WM_LBUTTONUP, 0, 0);
    useBackground(0, 1);
    std::printf("drag step, full 6x5 grid, ms per step: median (lowest..highest) of %d rounds\n", Rounds);
    std::printf("  plain background              %s\n", milliseconds(plain).text);
    std::printf("  desktop background, MoveDraw  %s\n", milliseconds(desktop).text);
    std::printf("  desktop / plain               %s\n", ratio(ratiosOf(desktop, plain)).text);
}

void benchLayer(HWND window)
{
    InfoSettings.LayerShow = 1;
    InfoSettings.StatusBarShow = 0;
    ShowWindow(MainChildren.StatusBar, SW_HIDE);
    Grid.Layout = {60, 60, 6, 1};
    Grid.Cursor = {0, 0};
    auto moveAlong = [&](int32_t tab) {
        selectTab(TabStrip.Window, tab);
        Grid.Cursor.Column = (Grid.Cursor.Column + 1) % Grid.Layout.Columns;
        refreshLayerDialog();
    };
    Samples same, changing;
    uint32_t sameBuilds = 0, changingBuilds = 0;
    for (int round = 0; round < Rounds; ++round) {
        uint32_t before = LayerImage.RegionBuilds;
        moveAlong(1);  // the picture of this row, once
        before = LayerImage.RegionBuilds;
        same.add(secondsPerStep([&] { moveAlong(1); }));
        sameBuilds += LayerImage.RegionBuilds - before;
        before = LayerImage.RegionBuilds;
        changing.add(secondsPerStep([&] { moveAlong(2); }));
        changingBuilds += LayerImage.RegionBuilds - before;
        pumpAll();
    }
    std::printf("layer view refresh on a selection move, ms: median (lowest..highest) of %d rounds\n", Rounds);
    std::printf("  same picture      %s, region builds %u\n", milliseconds(same).text, sameBuilds);
    std::printf("  changed picture   %s, region builds %u\n", milliseconds(changing).text, changingBuilds);
    std::printf("  changed / same    %s\n", ratio(ratiosOf(changing, same)).text);
    (void)window;
}
}  // namespace

int main()
{
    ProgramInstance = GetModuleHandleA(nullptr);
    installCacheHooks();
    installGridParts();
    installStatesParts();
    setInfoDefaults();
    Grid = standardGridState();
    HWND window = createMainWindow(ProgramInstance, mainWindowProc);
    if (window == nullptr) {
        std::printf("window states: no main window\n");
        return 1;
    }
    MainWindow = window;
    LayerDialog = CreateDialogParamA(ProgramInstance, "LAYER_DIALOG", window, layerDialogProc, 0);
    for (const char* name : {"Grid", "Same", "Mixed"}) {
        addTab(TabStrip.Window, name, 0);
    }
    selectTab(TabStrip.Window, 0);
    if (addPrograms(0, 30) < 30) {
        std::printf("window states: fewer than 30 programs with icons\n");
        return 1;
    }
    for (int i = 0; i < 6; ++i) {
        addEntry(1, systemFile("notepad.exe"));
        addEntry(2, systemFile(i % 2 == 0 ? "notepad.exe" : "regedit.exe"));
    }
    prepareGridDrawing(window);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    pumpAll();

    benchDrag(window);
    benchLayer(window);

    DestroyWindow(LayerDialog);
    DestroyWindow(window);
    pumpAll();
    clearItemStore();
    return 0;
}
