#include "ui/render_status.h"

#include <commctrl.h>

#include <cstring>

#include "base/run_mode.h"
#include "base/text.h"
#include "model/item_record.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/gradient_draw.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "win/scoped_win.h"

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr int StatusMargin = 18;
constexpr int SmallIconSize = 16;
constexpr size_t TabNameShown = 30;
constexpr BYTE StatusFontPitchAndFamily = 0x11;
// A new tab's gradient ends, for the line without a tab.
constexpr COLORREF DefaultGradientStart = 0x94A21E;
constexpr COLORREF DefaultGradientEnd = 0xDCD19C;

void drawStatusBackground(HDC dc, const RECT& rect)
{
    const TabDrawSettings* draw = gridDrawSettings();
    const COLORREF start = draw != nullptr ? draw->TabColorGradientStart : DefaultGradientStart;
    const COLORREF end = draw != nullptr ? draw->TabColorGradientEnd : DefaultGradientEnd;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int half = width / 2;
    drawGradient(dc, rect.left, rect.top, half, height, start, White, false);
    drawGradient(dc, rect.left + half, rect.top, width - half, height, White, end, false);
    SetBkMode(dc, TRANSPARENT);
}

// Length of text without its last character (two bytes for a double-byte pair).
size_t withoutLastCharacter(const char* text, size_t length)
{
    size_t last = 0;
    for (size_t at = 0; at < length;) {
        last = at;
        at += charLength(text + at);
    }
    return last;
}

void drawSmallIcon(HDC dc, const CellIcon& icon, int x, int y)
{
    if (InfoSettings.UseCache != 0 && InfoSettings.OldWindows != 0) {
        drawMaskedIcon(dc, icon.Colour, icon.Mask, x, y, SmallIconSize, SmallIconSize);
    } else if (icon.Icon != nullptr) {
        DrawIconEx(dc, x, y, icon.Icon, SmallIconSize, SmallIconSize, 0, nullptr, DI_NORMAL);
    }
}

// The path shown for an entry: on a CD-ROM start the relative path made absolute.
void statusPath(const ItemRecord& entry, char (&text)[PathCapacity])
{
    copyText(text, sizeof text, entry.FilePath);
    if (hasRunMode(OnCdRomDrive) && entry.Relative[0] != '\0') {
        char absolute[PathCapacity] = {};
        char fileName[PathCapacity] = {};
        resolveRelativePath(entry.Relative, absolute, fileName);
        if (absolute[0] != '\0') {
            copyText(text, sizeof text, absolute);
        }
    }
}

}  // namespace

void cutTextToWidth(HDC dc, char* text, int limit, SIZE* size)
{
    size_t length = std::strlen(text);
    *size = SIZE{0, 0};
    while (GetTextExtentPoint32A(dc, text, static_cast<int>(length), size) && size->cx >= limit && length > 0) {
        length = withoutLastCharacter(text, length);
        text[length] = '\0';
    }
    if (length == 0) {
        GetTextExtentPoint32A(dc, "", 0, size);
    }
}

void drawStatusEntry(HDC dc, const RECT& rect)
{
    if (dc == nullptr) {
        return;
    }
    drawStatusBackground(dc, rect);
    const int32_t tab = gridCurrentTab();
    const int32_t index = cursorEntryIndex();
    const ItemRecord* entry = tab >= 0 ? itemAt(tab, index) : nullptr;
    CellIcon icon;
    if (entry == nullptr || !cellIconOf(tab, index, true, &icon)) {
        return;
    }
    {
        // The font goes back out of the DC before it is deleted.
        ScopedGdiObject<HFONT> font(CreateFontA(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                                StatusFontPitchAndFamily, "MS UI Gothic"));
        ScopedSelection selected(dc, font.get());
        char text[PathCapacity];
        statusPath(*entry, text);
        const RECT inner = {rect.left + StatusMargin, rect.top, rect.right - StatusMargin, rect.bottom};
        SIZE size;
        cutTextToWidth(dc, text, inner.right, &size);
        const int mid = (inner.top + inner.bottom) / 2;
        if (!icon.Missing) {
            drawSmallIcon(dc, icon, inner.left - StatusMargin, mid - SmallIconSize / 2);
        }
        int x = (inner.left + inner.right) / 2 - size.cx / 2;
        if (x < 16) {
            x = StatusMargin;
        }
        TextOutA(dc, x, mid - size.cy / 2, text, static_cast<int>(std::strlen(text)));
    }
    releaseCellIcon(&icon);
}

void drawStatusTab(HDC dc, const RECT& rect)
{
    if (dc == nullptr) {
        return;
    }
    drawStatusBackground(dc, rect);
    const int32_t tab = gridCurrentTab();
    char name[TabNameShown + 1] = {};
    if (tab < 0 || !gridTabName(tab, name, sizeof name)) {
        return;
    }
    SIZE size;
    cutTextToWidth(dc, name, rect.right - rect.left, &size);
    const int x = (rect.left + rect.right) / 2 - size.cx / 2;
    const int y = (rect.top + rect.bottom) / 2 - size.cy / 2;
    TextOutA(dc, x, y, name, static_cast<int>(std::strlen(name)));
}

void paintStatusBar(HWND statusBar)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(statusBar, &paint);
    // A paint with nothing left to update (one asked for after the bar was painted) would
    // compose the whole bar only to have it clipped away.
    if (IsRectEmpty(&paint.rcPaint)) {
        EndPaint(statusBar, &paint);
        return;
    }
    RECT client;
    GetClientRect(statusBar, &client);
    RenderBuffer& buffer = GridSurfaces.Status;
    if (dc != nullptr && (buffer.Width < client.right || buffer.Height < client.bottom)) {
        buffer.create(dc, client.right, client.bottom);
    }
    if (dc != nullptr && buffer.ready()) {
        const int parts = static_cast<int>(SendMessageA(statusBar, SB_GETPARTS, 0, 0));
        RECT entryPart = client;
        RECT tabPart = {};
        if (parts >= 2) {
            SendMessageA(statusBar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&entryPart));
            SendMessageA(statusBar, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&tabPart));
        }
        drawStatusEntry(buffer.Dc, entryPart);
        if (parts >= 2) {
            // The second part is drawn in the bar's own font, as WM_DRAWITEM would.
            HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(statusBar, WM_GETFONT, 0, 0));
            ScopedSelection selected(buffer.Dc, font);
            drawStatusTab(buffer.Dc, tabPart);
        }
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer.Dc, 0, 0, SRCCOPY);
    }
    EndPaint(statusBar, &paint);
}

bool drawStatusPart(const DRAWITEMSTRUCT* item)
{
    if (item == nullptr) {
        return false;
    }
    if (item->itemID == 0) {
        drawStatusEntry(item->hDC, item->rcItem);
        return true;
    }
    if (item->itemID == 1) {
        drawStatusTab(item->hDC, item->rcItem);
        return true;
    }
    return false;
}
