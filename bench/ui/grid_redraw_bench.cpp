// Redrawing a full grid of cells through the program's own icon path: the grid asks the
// icon caches for each cell's drawable icon of a real entry of the tab strip's tab, whose
// pictures came from the shell into the icon archives. Side by side in one run, the same
// redraw of the tab with its entries moved away is timed with the icons, made once before
// the timing, drawn into the cells, for the standard 6 x 5 grid and a 48-cell bar; and the
// paint step (grid lines) and an icons-only redraw (scroll). Each figure is the median of
// the rounds with the lowest and highest.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cache/entry_icons.h"
#include "model/item_store.h"
#include "model/strip_tabs.h"
#include "model/tab_list.h"
#include "model/tab_record.h"
#include "ui/grid_layout.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/render_placement.h"
#include "ui/tab_strip.h"

namespace {
constexpr int Rounds = 9;
constexpr int RoundMilliseconds = 200;

TabDrawSettings& Look = TabRecords[0].Draw;
std::vector<DisplayIcon> MadeOnce;

// The one tab the icon-cache keys are named after.
MemoryTabList BenchTabs;

// Entries of system programs, each with its shell icon in the icon archives.
int32_t addPrograms(int32_t count)
{
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(system) + "\\*.exe").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    do {
        ItemFields fields = {};
        std::snprintf(fields.FilePath, sizeof fields.FilePath, "%s\\%s", system, found.cFileName);
        std::snprintf(fields.Name, sizeof fields.Name, "%s", found.cFileName);
        fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
        char directory[PathCapacity];
        if (entryIconDirectory(directory, 0, fields.FilePath)) {
            addItem(fields, 0, 0, directory);
        }
    } while (itemCount(0) < count && FindNextFileA(search, &found));
    FindClose(search);
    return itemCount(0);
}

// The reference: the grid's cells with the drawable icons made before the timing, drawn
// where the grid draws them (the cursor's icon lifted by two pixels).
void drawIconsMadeOnce()
{
    const GridLayout& layout = Grid.Layout;
    const int size = iconSizeForCell(layout.CellWidth);
    const int first = firstVisibleIndex(Grid);
    for (int32_t row = 0; row < layout.Rows; ++row) {
        for (int32_t column = 0; column < layout.Columns; ++column) {
            const int index = first + row * layout.Columns + column;
            if (index >= static_cast<int>(MadeOnce.size()) || MadeOnce[index].icon == nullptr) {
                continue;
            }
            const bool cursor = column == Grid.Cursor.Column && row == Grid.Cursor.Row;
            const int x = column * layout.CellWidth + (layout.CellWidth - size) / 2 - (cursor ? 2 : 0);
            const int y = row * layout.CellHeight + (layout.CellHeight - size) / 2 - (cursor ? 2 : 0);
            DrawIconEx(GridSurfaces.Composite.Dc, x, y, MadeOnce[index].icon, size, size, 0, nullptr, DI_NORMAL);
        }
    }
}

void makeIconsOnce(bool small)
{
    for (DisplayIcon& icon : MadeOnce) {
        releaseDisplayIcon(icon);
    }
    MadeOnce.assign(itemCount(0), DisplayIcon{});
    for (int32_t i = 0; i < itemCount(0); ++i) {
        makeDisplayIcon(MadeOnce[i], 0, i, small, false);
    }
}

// Milliseconds per frame of one round.
template <class Step>
double millisecondsPerFrame(Step step)
{
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    auto now = start;
    while (now - start < std::chrono::milliseconds(RoundMilliseconds)) {
        step();
        GdiFlush();
        ++frames;
        now = std::chrono::steady_clock::now();
    }
    return std::chrono::duration<double>(now - start).count() * 1000.0 / frames;
}

struct Figure {
    std::string name;
    std::vector<double> program;
    std::vector<double> madeOnce;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 != 0 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// The program's icon path and the made-once icons in alternating rounds. For the reference
// the entries move to the second tab slot, so the grid draws only the background and cells.
template <class Step>
Figure compare(const char* name, Step step)
{
    Figure figure{name, {}, {}};
    for (int i = 0; i < 3; ++i) {
        step(true);
    }
    for (int r = 0; r < Rounds; ++r) {
        figure.program.push_back(millisecondsPerFrame([&] { step(true); }));
        swapTabItems(0, 1);
        figure.madeOnce.push_back(millisecondsPerFrame([&] { step(false); }));
        swapTabItems(0, 1);
    }
    return figure;
}

// A redraw, then (for the reference) the made-once icons.
template <class Redraw>
auto withIcons(Redraw redraw)
{
    return [redraw](bool program) {
        redraw();
        if (!program) {
            drawIconsMadeOnce();
        }
    };
}

void print(const Figure& f)
{
    auto spread = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    const auto [pLow, pHigh] = spread(f.program);
    const auto [oLow, oHigh] = spread(f.madeOnce);
    std::printf("%-34s %8.3f (%6.3f .. %6.3f) %8.3f (%6.3f .. %6.3f) %7.2f\n", f.name.c_str(), median(f.program), pLow,
                pHigh, median(f.madeOnce), oLow, oHigh, median(f.program) / median(f.madeOnce));
}

void lookOfANewTab()
{
    Look.TabDrawUseColor = 3;
    Look.TabColorGradientStart = 0x94A21E;
    Look.TabColorGradientCenter = 0xE3EAD7;
    Look.TabColorGradientEnd = 0xDCD19C;
    Look.TabGradDrawHeight = 1;
    Look.TabSelectColorGradientStart = 0x94A21E;
    Look.TabSelectColorGradientEnd = 0xDCD19C;
    Look.TabSelectGradDrawHeight = 1;
    Look.TabSelectUseColor = 2;
    Look.TabSelectUseAlpha = 1;
    Look.TabSelectDrawColor = 1;
    Look.TabGridColor = 0x646D38;
    Look.TabDrawGridLine = 1;
}

void paintStep()
{
    GridBuffers& b = GridSurfaces;
    BitBlt(b.Paint.Dc, 0, 0, b.Paint.Width, b.Paint.Height, b.Composite.Dc, 0, 0, SRCCOPY);
    drawGridLines(b.Paint.Dc, &Look, Grid.Layout);
}

void useGrid(GridLayout layout)
{
    Grid = standardGridState();
    Grid.Layout = layout;
    Grid.Cursor = {2, 0};
    const int width = layout.Columns * layout.CellWidth;
    const int height = layout.Rows * layout.CellHeight;
    GridSurfaces.Background.create(nullptr, width + 18, height + 60);
    GridSurfaces.Composite.create(nullptr, width + 18, height + 60);
    GridSurfaces.Paint.create(nullptr, width, height);
}

}  // namespace

int main()
{
    BenchTabs.appendTab("Tab1", 0);
    setStripTabs(&BenchTabs);
    installItemIconHooks();
    // The grid draws the current tab of the tab strip.
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 378, 30, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    TabStrip.Window = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD, 0, 0, 378, 30, parent, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
    if (TabStrip.Window == nullptr || addTab(TabStrip.Window, "Tab1", 0) != 0) {
        std::printf("grid redraw: no tab strip\n");
        return 1;
    }
    lookOfANewTab();
    if (addPrograms(48) < 48) {
        std::printf("grid redraw: fewer than 48 programs with icons\n");
        return 1;
    }

    std::vector<Figure> figures;
    useGrid(StandardGridLayout);
    makeIconsOnce(iconSizeForCell(StandardGridLayout.CellWidth) == 16);
    figures.push_back(compare("standard 6x5, full redraw", withIcons([] { redrawGrid(); })));
    figures.push_back(compare("standard 6x5, redraw + paint", [](bool program) {
        redrawGrid();
        if (!program) {
            drawIconsMadeOnce();
        }
        paintStep();
    }));
    figures.push_back(compare("standard 6x5, icons only (scroll)", withIcons([] { refreshIcons(false); })));
    const GridLayout bar{40, 40, 48, 1};
    useGrid(bar);
    makeIconsOnce(iconSizeForCell(bar.CellWidth) == 16);
    figures.push_back(compare("bar 48x1 (1920 px), full redraw", withIcons([] { redrawGrid(); })));

    std::printf("grid redraw, ms per frame: median (lowest .. highest) of %d rounds\n", Rounds);
    std::printf("%-34s %28s %28s %7s\n", "", "program's icon path", "icons made once", "ratio");
    for (const Figure& f : figures) {
        print(f);
    }
    for (DisplayIcon& icon : MadeOnce) {
        releaseDisplayIcon(icon);
    }
    releaseDrawing();
    clearItemStore();
    DestroyWindow(parent);
    return 0;
}
