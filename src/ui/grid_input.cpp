/*
 * Turns mouse, wheel, key and size input into changes of the shared Grid, followed by a redraw.
 * Clicks, tooltip lookups and tool rectangles all measure from gridTop, so they agree on which
 * cell a point belongs to. Vertical moves go through the grid_scroll functions, which keep the
 * scroll bar control in step, while a changed cell size goes through switchStyle. The tooltip
 * tools stand for cells, not entries, so scrolling does not require registering them again.
 */
#include "ui/grid_input.h"

#include <commctrl.h>

#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/style_apply.h"
#include "ui/style_switching.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

constexpr int TabStripBand = 30;
constexpr UINT CentreBitmapQuestion = 851;
// CCS_BOTTOM is 0x3, the bits of CCS_TOP (0x1) and CCS_NOMOVEY (0x2) together, so both bits must
// be compared; a non-zero test would take a bar at the top for one at the bottom.
constexpr DWORD StatusBarPlacementBits = 0x3;
constexpr UINT CellToolRecordSize = 72;  // the whole TTTOOLINFOA record of 64-bit Windows

bool shown(HWND window)
{
    return window != nullptr && IsWindowEnabled(window) && IsWindowVisible(window);
}

// Only y is compared, so a pointer beside the window but level with it counts as inside. The
// bottom edge is excluded, as in PtInRect.
bool pointerInVerticalSpan(HWND window, int y)
{
    RECT rect;
    return shown(window) && GetWindowRect(window, &rect) && y >= rect.top && y < rect.bottom;
}

int statusBarClientHeightOf(HWND status)
{
    RECT client;
    if (status == nullptr || !GetClientRect(status, &client)) {
        return 0;
    }
    return client.bottom - client.top;
}

// Highest tool number registered so far, so a new layout can drop the old tools first.
int32_t RegisteredCellTools = 0;

// A tool is identified by window and id together, so this must get the window the tools were
// registered with. Ids run from 0 without gaps, which is why a count is enough to find them all.
void removeCellTools(HWND window, HWND tooltip)
{
    for (int32_t id = 0; id < RegisteredCellTools; ++id) {
        TTTOOLINFOA tool = {};
        tool.cbSize = CellToolRecordSize;
        tool.hwnd = window;
        tool.uId = static_cast<UINT_PTR>(id);
        SendMessageA(tooltip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    RegisteredCellTools = 0;
}

}  // namespace

bool statusBarAtBottom()
{
    HWND status = MainChildren.StatusBar;
    if (status == nullptr) {
        return true;
    }
    return (static_cast<DWORD>(GetWindowLongPtrA(status, GWL_STYLE)) & StatusBarPlacementBits) == CCS_BOTTOM;
}

// Being enabled is what counts here, not being visible. With an enabled strip and an enabled
// status bar 20 pixels high at the top, the result is 30 + 20 = 50.
int gridTop()
{
    int top = 0;
    HWND strip = TabStrip.Window;
    if (strip != nullptr && IsWindowEnabled(strip)) {
        top += TabStripBand;
    }
    HWND status = MainChildren.StatusBar;
    if (status != nullptr && IsWindowEnabled(status) && !statusBarAtBottom()) {
        top += statusBarClientHeightOf(status);
    }
    return top;
}

bool isPointerOverGrid()
{
    POINT pointer;
    if (!GetCursorPos(&pointer)) {
        return true;
    }
    // The layer is tested before the two bands because it may overlap them, and a pointer inside
    // it has to win.
    HWND layer = LayerDialog;
    RECT layerRect;
    if (InfoSettings.LayerShow != 0 && shown(layer) && GetWindowRect(layer, &layerRect) &&
        PtInRect(&layerRect, pointer)) {
        return true;
    }
    return !pointerInVerticalSpan(TabStrip.Window, pointer.y) &&
           !pointerInVerticalSpan(MainChildren.StatusBar, pointer.y);
}

void selectCellAt(HWND window, int x, int y)
{
    moveCursorToPoint(Grid, x, y, gridTop());
    redrawGrid();
    if (window != nullptr) {
        InvalidateRect(window, nullptr, FALSE);
    }
}

int32_t entryIndexAtPoint(int x, int y)
{
    GridCursor cell;
    if (!cellAtPoint(Grid.Layout, x, y, gridTop(), &cell)) {
        return -1;
    }
    return entryIndexAt(Grid, cell.Column, cell.Row);
}

void onWheelCellSize(HWND, int delta)
{
    if (!cellSizeChangeAllowed(InfoSettings)) {
        return;
    }
    if (stepCellSizeByWheel(Grid.Layout, delta)) {
        switchStyle(InfoSettings.Style, InfoSettings.StatusBarBottom);
    }
}

bool onNavigationKey(HWND window, WPARAM key)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (key) {
    case VK_LEFT:
        cursorLeft(Grid);
        break;
    case VK_RIGHT:
        cursorRight(Grid);
        break;
    case VK_UP:
    case VK_DOWN:
        // With Shift the key is used up even if the size may not change or is at its limit, so it
        // never falls through to a cursor move.
        if (shift) {
            if (cellSizeChangeAllowed(InfoSettings) && stepCellSizeByKey(Grid.Layout, key == VK_UP ? -1 : 1)) {
                switchStyle(InfoSettings.Style, InfoSettings.StatusBarBottom);
            }
            return true;
        }
        if (key == VK_UP) {
            cursorUp();
        } else {
            cursorDown();
        }
        break;
    case VK_PRIOR:
    case VK_NEXT:
        // Page keys scroll by a single line. The request is posted, so the scroll happens after
        // this call, through the same WM_VSCROLL path as the scroll bar.
        PostMessageA(window, WM_VSCROLL, key == VK_PRIOR ? SB_LINEUP : SB_LINEDOWN, 0);
        break;
    case VK_HOME:
        setCursorToEntry(firstVisibleIndex(Grid));
        break;
    case VK_END: {
        const int32_t scrolled = Grid.Scroll.Enabled ? Grid.Scroll.Position : 0;
        // With 6 x 5 cells and position 2 this is (5 + 2) * 6 - 1 = 41, the last visible cell;
        // being in view, it moves the cursor without scrolling.
        setCursorToEntry((Grid.Layout.Rows + scrolled) * Grid.Layout.Columns - 1);
        break;
    }
    default:
        return false;
    }
    showGridMove(window);
    return true;
}

void registerCellTools(HWND window)
{
    HWND tooltip = MainChildren.Tooltip;
    if (tooltip == nullptr || window == nullptr) {
        return;
    }
    // The old tools must go while RegisteredCellTools still holds their count; a smaller new
    // layout would otherwise leave surplus tools behind.
    removeCellTools(window, tooltip);
    const GridLayout& layout = Grid.Layout;
    // The cells lie below the tab strip (and a status bar at the top), as clicks see them.
    const int top = gridTop();
    int32_t id = 0;
    for (int32_t row = 0; row < layout.Rows; ++row) {
        for (int32_t column = 0; column < layout.Columns; ++column, ++id) {
            TTTOOLINFOA tool = {};
            tool.cbSize = CellToolRecordSize;
            // TTF_SUBCLASS lets the tooltip watch the window's mouse messages itself, so they need
            // not be relayed to it.
            tool.uFlags = TTF_SUBCLASS;
            tool.hwnd = window;
            tool.uId = static_cast<UINT_PTR>(id);
            // With 60 x 60 cells, 6 columns and top 30, row 2 column 3 is id 15 and covers (180,
            // 150) to (240, 210).
            tool.rect = RECT{column * layout.CellWidth, top + row * layout.CellHeight,
                             (column + 1) * layout.CellWidth, top + (row + 1) * layout.CellHeight};
            // The text is requested from the window when the tip is about to show, so it can
            // follow the entry then in the cell.
            tool.lpszText = LPSTR_TEXTCALLBACKA;
            SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    RegisteredCellTools = id;
}

void onGridSize(HWND window, int width, int height)
{
    registerCellTools(window);
    createBackBuffers(window, width, height);
    redrawGrid();
}

void centreBackgroundBitmap(HWND window)
{
    TabDrawSettings* draw = gridDrawSettings();
    if (draw == nullptr || draw->TabUseBitmap == 0) {
        return;
    }
    HINSTANCE instance = ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr);
    // No is the default button, so a further press of Space does not reset the offsets.
    if (showMessage(window, instance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, CentreBitmapQuestion) !=
        IDYES) {
        return;
    }
    draw->TabBitmapOffsetX = 0;
    draw->TabBitmapOffsetY = 0;
    redrawGrid();
    if (window != nullptr) {
        InvalidateRect(window, nullptr, FALSE);
    }
}
