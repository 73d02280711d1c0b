#include "app/grid_parts.h"

#include <gtest/gtest.h>

#include "app/window_timers.h"
#include "base/text.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "support/restore_globals.h"
#include "ui/grid_layout.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {

void CALLBACK ownProcedure(HWND, UINT, UINT_PTR, DWORD) {}

}  // namespace

TEST(GridParts, FillsTheGridsWindowSideAndKeepsWhatOthersSet)
{
    RestoreGlobals restore(GridWindowSideInUse);
    GridWindowSideInUse = GridWindowSide{};
    GridWindowSideInUse.timerProcedure = ownProcedure;
    installGridParts();
    EXPECT_EQ(GridWindowSideInUse.timerProcedure, ownProcedure);

    GridWindowSideInUse = GridWindowSide{};
    installGridParts();
    // The grid's timer goes through the program's one timer procedure.
    EXPECT_EQ(GridWindowSideInUse.timerProcedure, mainTimerProc);

    // Without a tab strip there is no current tab and nothing to draw from.
    EXPECT_EQ(gridCurrentTab(), -1);
    EXPECT_EQ(gridEntryCount(), 0);
}

namespace {

LRESULT CALLBACK plainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

ItemFields entryFor(const char* path)
{
    ItemFields fields = {};
    copyText(fields.FilePath, sizeof fields.FilePath, path);
    fields.Attribute = static_cast<int32_t>(GetFileAttributesA(path));
    return fields;
}

}  // namespace

// The real owners: a tab strip with one tab, entries in the item store, icons from the
// shell through the caches' drawable icon.
TEST(GridParts, DrawsTheEntriesOfTheCurrentTab)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = plainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZELK_GRID_PARTS_TEST";
    RegisterClassA(&windowClass);
    HWND main = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 378, 330, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(createTabStrip(main, GetModuleHandleA(nullptr), nullptr), nullptr);
    ASSERT_EQ(addTab(TabStrip.Window, "Tools", 0), 0);
    selectTab(TabStrip.Window, 0);
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, sizeof system);
    char notepad[PathCapacity] = {};
    joinPath(notepad, sizeof notepad, system, "notepad.exe");
    ASSERT_EQ(addItem(entryFor(notepad), 0, 0, nullptr), 0);
    ASSERT_EQ(addItem(entryFor("C:\\no such folder\\gone.exe"), 0, 0, nullptr), 1);

    TabDrawSettings& draw = TabRecords[0].Draw;
    draw.TabDrawUseColor = 1;
    draw.TabColorNormal = RGB(0, 0, 0);
    draw.TabSelectDrawColor = 0;
    draw.TabGridColor = RGB(0, 255, 0);
    Grid = standardGridState();
    ASSERT_TRUE(GridSurfaces.Background.create(nullptr, 378, 330));
    ASSERT_TRUE(GridSurfaces.Composite.create(nullptr, 378, 330));
    Grid.Cursor = {5, 4};
    redrawGrid();
    int lit = 0;  // the shell's icon for notepad in cell 0: neither background nor cross
    for (int y = 14; y < 46; ++y) {
        for (int x = 14; x < 46; ++x) {
            const COLORREF c = GridSurfaces.Composite.pixel(x, y);
            lit += c != RGB(0, 0, 0) && c != RGB(0, 255, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(GridSurfaces.Composite.pixel(60 + 20, 20), RGB(0, 255, 0));  // the missing file's cross
    EXPECT_EQ(GridSurfaces.Composite.pixel(120 + 30, 30), RGB(0, 0, 0));  // an empty cell

    releaseDrawing();
    clearItemStore();
    removeAllTabs(TabStrip.Window);
    DestroyWindow(main);
    TabStrip.Window = nullptr;
}
