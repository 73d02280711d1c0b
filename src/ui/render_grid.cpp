/*
 * Builds the grid's picture in stages, each kept in its own buffer of GridSurfaces. composeGrid
 * draws the background and the selection into Background, copies that to Composite and adds the
 * icons; paintGrid copies Composite to Paint, adds the lines and sends the result to the window.
 * Because the stages stay apart, refreshIcons can replace the icons without drawing the background
 * again. Both redraw entry points pass through enterRedraw and leaveRedraw, which admit one thread
 * at a time. A desktop background also starts a timer on the tab strip, whose ticks by default run
 * redrawGrid again.
 */
#include "ui/render_grid.h"

#include <atomic>

#include "base/version_code.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/gradient_draw.h"
#include "ui/grid_input.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_placement.h"
#include "ui/tab_strip.h"
#include "win/system_calls.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"

namespace {

// Values of TabDrawUseColor and, below, TabSelectUseColor that get a branch of their own; 3 and
// any unlisted number end in the three-colour gradient.
constexpr uint8_t PlainBackground = 1;
constexpr uint8_t TwoColourBackground = 2;
constexpr uint8_t DesktopBackground = 4;
constexpr uint8_t PlainSelection = 1;
constexpr uint8_t TwoColourSelection = 2;
constexpr int MissingMarkWidth = 3;

// The selection of the grid when no tab is selected: a new tab's, which is a translucent
// vertical two-colour gradient.
TabDrawSettings noTabSelection()
{
    TabDrawSettings draw = {};
    setTabDrawDefaults(draw);
    return draw;
}

void fillRectangle(HDC dc, int x, int y, int width, int height, COLORREF colour)
{
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    if (!brush) {
        return;
    }
    RECT area = {x, y, x + width, y + height};
    FillRect(dc, &area, brush.get());
}

bool desktopPictureAllowed()
{
    return systemVersionCode() >= FirstModernVersionCode;
}

// The screen's top-left corner under the grid.
POINT screenOriginOfGrid()
{
    // Each visible bar above the grid moves the origin down to its own bottom edge, the tab strip
    // first and then a status bar that is not at the bottom, so the last match wins. If no
    // rectangle can be read it stays 0, 0.
    POINT origin = {0, 0};
    RECT rect;
    if (GetWindowRect(MainWindow, &rect)) {
        origin = {rect.left, rect.top};
    }
    HWND strip = TabStrip.Window;
    if (strip != nullptr && IsWindowVisible(strip) && GetWindowRect(strip, &rect)) {
        origin = {rect.left, rect.bottom};
    }
    HWND status = MainChildren.StatusBar;
    if (status != nullptr && IsWindowVisible(status) && !statusBarAtBottom() && GetWindowRect(status, &rect)) {
        origin = {rect.left, rect.bottom};
    }
    return origin;
}

void copyDesktop(HDC dc, int width, int height)
{
    const POINT origin = screenOriginOfGrid();
    ScopedWindowDc screen(nullptr);
    if (!screen) {
        return;
    }
    BitBlt(dc, 0, 0, width, height, screen.get(), origin.x, origin.y, SRCCOPY);
}

void drawBackgroundPicture(HDC dc, int32_t tab, const TabDrawSettings& draw, int width, int height)
{
    BackgroundPicture picture;
    const bool wantRegion = draw.TabUseBitmapRgn != 0;
    if (!tabBackgroundPicture(tab, wantRegion, &picture) ||
        picture.Dc == nullptr || picture.Width <= 0 || picture.Height <= 0) {
        return;
    }
    const BitmapPlacement place = placeBackgroundBitmap(width, height, picture.Width, picture.Height,
                                                        draw.TabBitmapOffsetX, draw.TabBitmapOffsetY);
    if (place.Width <= 0 || place.Height <= 0) {
        return;
    }
    bool clipped = false;
    if (wantRegion && picture.Region != nullptr) {
        // SelectClipRgn copies the region, so ours goes at the end of the block.
        ScopedGdiObject<HRGN> clip(CreateRectRgn(place.SourceX, place.SourceY, picture.Width, picture.Height));
        // The region is in the picture's coordinates, so it is cut to the part from the source
        // point on and then moved to where that part lands. With SourceX 10 and DestinationX 0 it
        // shifts by -10, and picture column 10 clips column 0 of dc. If combining fails, the
        // picture is drawn unclipped.
        if (clip && CombineRgn(clip.get(), clip.get(), picture.Region, RGN_AND) != ERROR) {
            OffsetRgn(clip.get(), place.DestinationX - place.SourceX, place.DestinationY - place.SourceY);
            clipped = SelectClipRgn(dc, clip.get()) != ERROR;
        }
    }
    if (draw.TabUseBitmapAlpha != 0) {
        blendHalf(dc, place.DestinationX, place.DestinationY, place.Width, place.Height, picture.Dc,
                  place.SourceX, place.SourceY);
    } else {
        BitBlt(dc, place.DestinationX, place.DestinationY, place.Width, place.Height, picture.Dc,
               place.SourceX, place.SourceY, SRCCOPY);
    }
    // The background DC lives on between redraws; a clip left in it would also confine the
    // selection and the next background.
    if (clipped) {
        SelectClipRgn(dc, nullptr);
    }
}

void drawIconAt(HDC dc, const CellIcon& icon, int x, int y, int size, bool direct)
{
    // The direct way draws from the colour and mask bitmaps and ignores the icon handle; only the
    // other way needs it.
    if (direct) {
        drawMaskedIcon(dc, icon.Colour, icon.Mask, x, y, size, size);
    } else if (icon.Icon != nullptr) {
        DrawIconEx(dc, x, y, icon.Icon, size, size, 0, nullptr, DI_NORMAL);
    }
}

void drawMissingMark(HDC dc, int x, int y, const GridLayout& layout, COLORREF colour)
{
    ScopedGdiObject<HPEN> pen(CreatePen(PS_SOLID, MissingMarkWidth, colour));
    if (!pen) {
        return;
    }
    ScopedSelection selected(dc, pen.get());
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + layout.CellWidth, y + layout.CellHeight);
    MoveToEx(dc, x + layout.CellWidth, y, nullptr);
    LineTo(dc, x, y + layout.CellHeight);
}

int gridPenStyle(uint8_t type)
{
    switch (type) {
    case 1: return PS_DASH;
    case 2: return PS_DOT;
    case 3: return PS_DASHDOT;
    case 4: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

void drawLine(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// One redraw at a time; the owner's thread id, 0 when free.
std::atomic<DWORD> RedrawOwner{0};
// Set by a nested call on the drawing thread and cleared by the exchange in redrawGrid or
// refreshIcons, which then compose once more.
std::atomic<bool> RedrawPending{false};

// False for a call on the thread that is already drawing: it only asks for another pass.
bool enterRedraw()
{
    const DWORD me = GetCurrentThreadId();
    for (;;) {
        // A failed exchange overwrites expected with the current owner, so it is reset to 0 on
        // every turn. Afterwards it tells the cases apart: the thread's own id means a nested
        // call, which would wait for itself forever, and another id means sleeping briefly and
        // trying again.
        DWORD expected = 0;
        if (RedrawOwner.compare_exchange_strong(expected, me)) {
            return true;
        }
        if (expected == me) {
            RedrawPending = true;
            return false;
        }
        Sleep(1);
    }
}

void leaveRedraw()
{
    // Valid only after enterRedraw returned true; otherwise it would free another thread's redraw.
    RedrawOwner = 0;
}

void composeGrid()
{
    GridBuffers& buffers = GridSurfaces;
    if (!buffers.Background.ready() || !buffers.Composite.ready()) {
        return;
    }
    const int32_t tab = gridCurrentTab();
    const TabDrawSettings* draw = tab >= 0 ? gridDrawSettings() : nullptr;
    const GridLayout& layout = Grid.Layout;
    const int width = layout.Columns * layout.CellWidth + 1;
    const int height = layout.Rows * layout.CellHeight + 1;
    setDesktopRedrawTimer(drawGridBackground(buffers.Background.Dc, tab, draw, width, height) ==
                          DesktopTimer::Start);
    // The selection belongs to the background buffer so that copying that buffer restores a cell
    // with its highlight but without its icon; redrawIcons and the layer view depend on this.
    drawGridSelection(buffers.Background.Dc, draw, Grid);
    BitBlt(buffers.Composite.Dc, 0, 0, buffers.Background.Width, buffers.Background.Height,
           buffers.Background.Dc, 0, 0, SRCCOPY);
    drawGridIcons(buffers.Composite.Dc, tab, draw, Grid);
}

// Uses the background as the last composeGrid left it, selection included, so a moved cursor or
// changed settings need redrawGrid instead.
void redrawIcons()
{
    GridBuffers& buffers = GridSurfaces;
    if (!buffers.Background.ready() || !buffers.Composite.ready()) {
        return;
    }
    const int32_t tab = gridCurrentTab();
    BitBlt(buffers.Composite.Dc, 0, 0, buffers.Background.Width, buffers.Background.Height,
           buffers.Background.Dc, 0, 0, SRCCOPY);
    drawGridIcons(buffers.Composite.Dc, tab, tab >= 0 ? gridDrawSettings() : nullptr, Grid);
}

void CALLBACK onDesktopRedrawTick(HWND strip, UINT, UINT_PTR, DWORD)
{
    onDesktopRedrawTimer(strip);
}

TIMERPROC desktopTimerProcedure()
{
    return GridWindowSideInUse.timerProcedure != nullptr ? GridWindowSideInUse.timerProcedure : onDesktopRedrawTick;
}

bool DesktopTimerRunning = false;

}  // namespace

DesktopTimer drawGridBackground(HDC dc, int32_t tab, const TabDrawSettings* draw, int width, int height)
{
    if (draw == nullptr) {
        // The halves share NoTabUpperEnd as the colour where they meet, so no edge shows between
        // them.
        drawGradient(dc, 0, 0, width, height / 2, NoTabUpperStart, NoTabUpperEnd, true);
        drawGradient(dc, 0, height / 2, width, height / 2, NoTabUpperEnd, NoTabLowerEnd, true);
        return DesktopTimer::Stop;
    }
    uint8_t kind = draw->TabDrawUseColor;
    const bool composition = systemCompositionEnabled();
    // With composition on, the desktop is not copied and the three-colour gradient stands in for
    // it; the timer then stays off.
    if (kind == DesktopBackground && composition) {
        kind = 3;
    }
    DesktopTimer timer = DesktopTimer::Stop;
    const bool vertical = draw->TabGradDrawHeight != 0;
    if (kind == PlainBackground) {
        fillRectangle(dc, 0, 0, width, height, draw->TabColorNormal);
    } else if (kind == TwoColourBackground) {
        drawGradient(dc, 0, 0, width + 1, height + 1, draw->TabColorGradientStart, draw->TabColorGradientEnd,
                     vertical);
    } else if (kind == DesktopBackground) {
        if (desktopPictureAllowed()) {
            copyDesktop(dc, width, height);
            timer = DesktopTimer::Start;
        }
    } else {
        drawGradient3(dc, 0, 0, width, height, draw->TabColorGradientStart, draw->TabColorGradientCenter,
                      draw->TabColorGradientEnd, vertical);
    }
    if (draw->TabUseBitmap != 0) {
        drawBackgroundPicture(dc, tab, *draw, width, height);
    }
    return timer;
}

void drawGridSelection(HDC dc, const TabDrawSettings* draw, const GridState& grid)
{
    if (grid.Cursor.Column < 0 || grid.Cursor.Row < 0) {
        return;
    }
    const TabDrawSettings fixed = noTabSelection();
    const TabDrawSettings& look = draw != nullptr ? *draw : fixed;
    if (look.TabSelectDrawColor == 0) {
        return;
    }
    const GridLayout& layout = grid.Layout;
    // The selection is drawn whole in a buffer of its own so that it can be either blended with
    // the background or copied over it. The buffer frees itself on return.
    RenderBuffer cell;
    if (!cell.create(dc, layout.CellWidth, layout.CellHeight)) {
        return;
    }
    const bool vertical = look.TabSelectGradDrawHeight != 0;
    if (look.TabSelectUseColor == PlainSelection) {
        fillRectangle(cell.Dc, 0, 0, layout.CellWidth, layout.CellHeight, look.TabSelectColorNormal);
    } else if (look.TabSelectUseColor == TwoColourSelection) {
        drawGradient(cell.Dc, 0, 0, layout.CellWidth + 1, layout.CellHeight + 1, look.TabSelectColorGradientStart,
                     look.TabSelectColorGradientEnd, vertical);
    } else {
        drawGradient3(cell.Dc, 0, 0, layout.CellWidth, layout.CellHeight, look.TabSelectColorGradientStart,
                      look.TabSelectColorGradientCenter, look.TabSelectColorGradientEnd, vertical);
    }
    const int x = grid.Cursor.Column * layout.CellWidth;
    const int y = grid.Cursor.Row * layout.CellHeight;
    if (look.TabSelectUseAlpha != 0) {
        blendHalf(dc, x, y, layout.CellWidth, layout.CellHeight, cell.Dc, 0, 0);
    } else {
        BitBlt(dc, x, y, layout.CellWidth, layout.CellHeight, cell.Dc, 0, 0, SRCCOPY);
    }
}

void drawCellIcon(HDC dc, int32_t tab, const TabDrawSettings* draw, const GridState& grid, int32_t column,
                  int32_t row)
{
    if (tab < 0) {
        return;
    }
    const GridLayout& layout = grid.Layout;
    const int size = iconSizeForCell(layout.CellWidth);
    CellIcon icon;
    // A true result has to be paired with releaseCellIcon, so the code below has no early return,
    // not even for a missing file.
    if (!cellIconOf(tab, entryIndexAt(grid, column, row), size == 16, &icon)) {
        return;
    }
    const bool direct = InfoSettings.UseCache != 0 && InfoSettings.OldWindows != 0;
    const int x = column * layout.CellWidth;
    const int y = row * layout.CellHeight;
    if (icon.Missing) {
        drawMissingMark(dc, x, y, layout, draw != nullptr ? draw->TabGridColor : NoTabGridColour);
    } else {
        const int iconX = x + iconOffset(layout.CellWidth, size);
        const int iconY = y + iconOffset(layout.CellHeight, size);
        POINT layerPlace;
        // Only the cursor's icon is lifted. The window side may give its place; failing that, the
        // direct way draws it once, 2 pixels up and left, and the icon way twice: with iconX 84 at
        // 83 and then at 82, the later on top.
        if (column != grid.Cursor.Column || row != grid.Cursor.Row) {
            drawIconAt(dc, icon, iconX, iconY, size, direct);
        } else if (GridWindowSideInUse.layerIconPlace != nullptr && GridWindowSideInUse.layerIconPlace(&layerPlace)) {
            drawIconAt(dc, icon, layerPlace.x, layerPlace.y, size, direct);
        } else if (direct) {
            drawIconAt(dc, icon, iconX - 2, iconY - 2, size, true);
        } else {
            drawIconAt(dc, icon, iconX - 1, iconY - 1, size, false);
            drawIconAt(dc, icon, iconX - 2, iconY - 2, size, false);
        }
    }
    releaseCellIcon(&icon);
}

void drawGridIcons(HDC dc, int32_t tab, const TabDrawSettings* draw, const GridState& grid)
{
    for (int32_t row = 0; row < grid.Layout.Rows; ++row) {
        for (int32_t column = 0; column < grid.Layout.Columns; ++column) {
            drawCellIcon(dc, tab, draw, grid, column, row);
        }
    }
}

void drawGridLines(HDC dc, const TabDrawSettings* draw, const GridLayout& layout)
{
    if (draw != nullptr && draw->TabDrawGridLine == 0) {
        return;
    }
    const COLORREF colour = draw != nullptr ? draw->TabGridColor : NoTabGridColour;
    const int style = draw != nullptr ? gridPenStyle(draw->TabGridType) : PS_SOLID;
    // Width 0 gives a one-pixel pen. The dashed and dotted styles need a width of at most 1; a
    // wider pen would come out solid.
    ScopedGdiObject<HPEN> pen(CreatePen(style, 0, colour));
    if (!pen) {
        return;
    }
    ScopedSelection selected(dc, pen.get());
    // The gaps in dashed lines would otherwise be filled with the background colour instead of
    // showing the picture.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const int gridWidth = layout.Columns * layout.CellWidth;
    const int gridHeight = layout.Rows * layout.CellHeight;
    for (int32_t row = 0; row < layout.Rows; ++row) {
        const int y = row * layout.CellHeight;
        drawLine(dc, 0, y, gridWidth, y);
        drawLine(dc, 0, y + 1, gridWidth, y + 1);
    }
    // Cells bring their own left and top lines; the outer right and bottom ones lie inside the
    // grid. Two columns of 40 give vertical lines at x 0, 1, 40, 41, 78 and 79.
    drawLine(dc, 0, gridHeight - 1, gridWidth, gridHeight - 1);
    drawLine(dc, 0, gridHeight - 2, gridWidth, gridHeight - 2);
    for (int32_t column = 0; column < layout.Columns; ++column) {
        const int x = column * layout.CellWidth;
        drawLine(dc, x, 0, x, gridHeight);
        drawLine(dc, x + 1, 0, x + 1, gridHeight);
    }
    drawLine(dc, gridWidth - 1, 0, gridWidth - 1, gridHeight);
    drawLine(dc, gridWidth - 2, 0, gridWidth - 2, gridHeight);
    SetBkMode(dc, previousMode);
}

namespace {
// Erasing is suppressed, so what the grid picture does not cover (a client area made larger
// from outside) would keep whatever was on the screen: it gets the window's background.
void paintOutsideGrid(HWND window, HDC dc, const RECT& grid)
{
    RECT client;
    if (!GetClientRect(window, &client)) {
        return;
    }
    // rest starts as the whole client area and shrinks by the grid and then by each visible child;
    // cut is reused as the piece to take away. An empty grid rectangle takes nothing, so
    // everything but the children is filled.
    HRGN rest = CreateRectRgnIndirect(&client);
    HRGN cut = CreateRectRgnIndirect(&grid);
    if (rest != nullptr && cut != nullptr) {
        CombineRgn(rest, rest, cut, RGN_DIFF);
        // The children paint themselves.
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT area;
            if (IsWindowVisible(child) && GetWindowRect(child, &area)) {
                MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
                SetRectRgn(cut, area.left, area.top, area.right, area.bottom);
                CombineRgn(rest, rest, cut, RGN_DIFF);
            }
        }
        auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrA(window, GCLP_HBRBACKGROUND));
        // A class background can be a colour number plus 1 instead of a handle: COLOR_BTNFACE + 1
        // is 16, below the bound of 31. FillRgn needs a real brush, so such a number is replaced.
        if (reinterpret_cast<ULONG_PTR>(brush) <= COLOR_MENUBAR + 1) {
            brush = GetSysColorBrush(COLOR_BTNFACE);  // none, or a system colour number
        }
        FillRgn(dc, rest, brush);
    }
    if (cut != nullptr) {
        DeleteObject(cut);
    }
    if (rest != nullptr) {
        DeleteObject(rest);
    }
}
}  // namespace

void redrawGrid()
{
    if (!enterRedraw()) {
        return;
    }
    // Only the drawing thread itself can set RedrawPending, so no request can slip in between the
    // last exchange and leaveRedraw.
    do {
        composeGrid();
    } while (RedrawPending.exchange(false));
    // The redraw is given up first: a redrawGrid called from updateLayer would otherwise only set
    // RedrawPending, with no loop left to serve it.
    leaveRedraw();
    // A shown layer view follows the selection and the picture.
    if (GridWindowSideInUse.updateLayer != nullptr) {
        GridWindowSideInUse.updateLayer();
    }
}

void refreshIcons(bool updateLayer)
{
    if (!enterRedraw()) {
        return;
    }
    redrawIcons();
    // A nested call wants a full pass, so composeGrid answers it here, not redrawIcons.
    while (RedrawPending.exchange(false)) {
        composeGrid();
    }
    leaveRedraw();
    if (updateLayer && GridWindowSideInUse.updateLayer != nullptr) {
        GridWindowSideInUse.updateLayer();
    }
}

void paintGrid(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    GridBuffers& buffers = GridSurfaces;
    const GridLayout& layout = Grid.Layout;
    const int width = layout.Columns * layout.CellWidth;
    const int height = layout.Rows * layout.CellHeight;
    // Nothing left to update (the paint was asked for after the window had been painted):
    // everything drawn would be clipped away.
    if (IsRectEmpty(&paint.rcPaint)) {
        EndPaint(window, &paint);
        return;
    }
    // Stays empty when no picture could be copied; paintOutsideGrid then fills the grid's area as
    // well.
    RECT painted = {};
    if (dc != nullptr && buffers.Paint.ready() && buffers.Composite.ready()) {
        // The lines are drawn over a fresh copy on each paint, so Composite stays free of them and
        // its icons can be replaced cell by cell.
        BitBlt(buffers.Paint.Dc, 0, 0, buffers.Paint.Width, buffers.Paint.Height, buffers.Composite.Dc, 0, 0,
               SRCCOPY);
        const int32_t tab = gridCurrentTab();
        drawGridLines(buffers.Paint.Dc, tab >= 0 ? gridDrawSettings() : nullptr, layout);
        const int top = gridTop();
        BitBlt(dc, 0, top, width, height, buffers.Paint.Dc, 0, 0, SRCCOPY);
        painted = RECT{0, top, width, top + height};
    }
    if (dc != nullptr) {
        paintOutsideGrid(window, dc, painted);
    }
    EndPaint(window, &paint);
}

void setDesktopRedrawTimer(bool on)
{
    HWND strip = TabStrip.Window;
    if (strip == nullptr || on == DesktopTimerRunning) {
        return;
    }
    if (on) {
        // A failed SetTimer leaves the flag false, so the next composition that wants the timer
        // tries again.
        DesktopTimerRunning = SetTimer(strip, DesktopRedrawTimer, DesktopRedrawInterval, desktopTimerProcedure()) != 0;
    } else {
        KillTimer(strip, DesktopRedrawTimer);
        DesktopTimerRunning = false;
    }
}

void onDesktopRedrawTimer(HWND)
{
    // The redraw can stop this timer itself, when the tab no longer has a desktop background. It
    // changes only the buffers, so the window has to be invalidated to show them.
    redrawGrid();
    HWND main = MainWindow;
    if (main != nullptr) {
        InvalidateRect(main, nullptr, FALSE);
    }
}
