// Redrawing a full grid of cells: time per frame of the whole composition (background,
// selection, icons) and of the paint step (grid lines), for the standard 6 x 5 grid and a
// 48-cell bar, side by side in one run.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_stats.h"
#include "model/tab_record.h"
#include "ui/grid_layout.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"

namespace {

std::vector<HICON> Icons;
TabDrawSettings Look = {};
int32_t Entries = 0;

HICON makeIcon(int size)
{
    RenderBuffer colour;
    RenderBuffer mask;
    colour.create(nullptr, size, size);
    mask.create(nullptr, size, size);
    HBRUSH brush = CreateSolidBrush(RGB(40, 160, 220));
    RECT all = {0, 0, size, size};
    FillRect(colour.Dc, &all, brush);
    DeleteObject(brush);
    FillRect(mask.Dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(colour.Dc, colour.PreviousBitmap);
    SelectObject(mask.Dc, mask.PreviousBitmap);
    colour.PreviousBitmap = nullptr;
    mask.PreviousBitmap = nullptr;
    ICONINFO info = {TRUE, 0, 0, mask.Bitmap, colour.Bitmap};
    return CreateIconIndirect(&info);
}

int32_t oneTab() { return 0; }
int32_t entryCount(int32_t) { return Entries; }
TabDrawSettings* look(int32_t) { return &Look; }
bool icon(int32_t, int32_t index, bool small, CellIcon* out)
{
    if (index < 0 || index >= Entries) {
        return false;
    }
    out->Icon = Icons[small ? 1 : 0];
    return true;
}

struct Figure {
    const char* name;
    Samples millisecondsPerFrame;  // one per round
};

// Five rounds of 300 ms each; the median round is printed with the spread.
template <class Step>
Figure measure(const char* name, Step step)
{
    for (int i = 0; i < 5; ++i) {
        step();
    }
    Figure figure{name, {}};
    for (int round = 0; round < 5; ++round) {
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        auto now = start;
        while (now - start < std::chrono::milliseconds(300)) {
            step();
            GdiFlush();
            ++frames;
            now = std::chrono::steady_clock::now();
        }
        figure.millisecondsPerFrame.add(std::chrono::duration<double>(now - start).count() * 1000.0 / frames);
    }
    return figure;
}

void lookOfANewTab()
{
    Look = TabDrawSettings{};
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

void useGrid(GridLayout layout, int32_t entries)
{
    Grid = standardGridState();
    Grid.Layout = layout;
    Grid.Cursor = {2, 0};
    Entries = entries;
    const int width = layout.Columns * layout.CellWidth;
    const int height = layout.Rows * layout.CellHeight;
    GridSurfaces.Background.create(nullptr, width + 18, height + 60);
    GridSurfaces.Composite.create(nullptr, width + 18, height + 60);
    GridSurfaces.Paint.create(nullptr, width, height);
}

}  // namespace

int main()
{
    Icons = {makeIcon(32), makeIcon(16)};
    GridLinks.currentTab = oneTab;
    GridLinks.entryCount = entryCount;
    GridLinks.drawSettings = look;
    GridLinks.displayIcon = icon;
    lookOfANewTab();

    std::vector<Figure> figures;
    useGrid(StandardGridLayout, 30);
    figures.push_back(measure("standard 6x5, full redraw", [] { redrawGrid(); }));
    figures.push_back(measure("standard 6x5, redraw + paint", [] { redrawGrid(); paintStep(); }));
    figures.push_back(measure("standard 6x5, icons only (scroll)", [] { refreshIcons(false); }));
    Look.TabDrawUseColor = 1;
    figures.push_back(measure("standard 6x5, plain background", [] { redrawGrid(); }));
    Look.TabDrawUseColor = 3;
    useGrid(GridLayout{40, 40, 48, 1}, 48);
    figures.push_back(measure("bar 48x1 (1920 px), full redraw", [] { redrawGrid(); }));
    figures.push_back(measure("bar 48x1 (1920 px), redraw + paint", [] { redrawGrid(); paintStep(); }));

    const double base = figures[0].millisecondsPerFrame.median();
    std::printf("%-38s %32s %10s %8s\n", "grid redraw, median of 5 rounds", "ms/frame (lowest..highest)",
                "frames/s", "ratio");
    for (const Figure& f : figures) {
        const double median = f.millisecondsPerFrame.median();
        std::printf("%-38s %32s %10.1f %8.2f\n", f.name, describe(f.millisecondsPerFrame, 1, "ms").text,
                    1000.0 / median, median / base);
    }
    releaseDrawing();
    for (HICON i : Icons) {
        DestroyIcon(i);
    }
    return 0;
}
