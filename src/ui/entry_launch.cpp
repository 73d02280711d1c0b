/*
 * Turns the grid's cursor or a drop point into an entry of the current tab and starts that entry.
 * The lookups write their results on success and leave them alone otherwise, and itemAt decides
 * whether a cell holds an entry.
 */
#include "ui/entry_launch.h"

#include "launch/launch_entry.h"
#include "model/item_store.h"
#include "ui/grid_layout.h"
#include "ui/tab_strip.h"
#include "ui/grid_input.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"

bool cursorEntry(int32_t* tab, int32_t* position)
{
    int32_t current = currentTab(TabStrip.Window);
    int32_t index = cursorEntryIndex(Grid);
    if (current < 0 || itemAt(current, index) == nullptr) {
        return false;
    }
    *tab = current;
    *position = index;
    return true;
}

bool entryAtClientPoint(POINT client, int32_t* tab, int32_t* position)
{
    int32_t current = currentTab(TabStrip.Window);
    if (current < 0) {
        return false;
    }
    int32_t index = entryIndexAtPoint(client.x, client.y);
    if (index < 0 || itemAt(current, index) == nullptr) {
        return false;
    }
    *tab = current;
    *position = index;
    return true;
}

void redrawAndInvalidate()
{
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

bool launchSelectedEntry(HWND)
{
    int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return false;
    }
    // Stays -1 unless launchEntry reports a position, and then the cursor is moved there before
    // the redraw.
    int32_t sorted = -1;
    if (!launchEntry(tab, cursorEntryIndex(Grid), &sorted)) {
        return false;
    }
    if (sorted >= 0) {
        setCursorToEntry(Grid, sorted, itemCount(tab));
    }
    redrawAndInvalidate();
    return true;
}

bool launchEntryUnderDrop(HWND mainWindow, HDROP drop)
{
    POINT client{};
    int32_t tab = -1;
    int32_t position = -1;
    // DragQueryPoint returns FALSE for a drop outside the client area, which ends here like a drop
    // on an empty cell.
    if (!DragQueryPoint(drop, &client) || !entryAtClientPoint(client, &tab, &position)) {
        return false;
    }
    return launchEntryWithDroppedFiles(mainWindow, drop, tab, position);
}
