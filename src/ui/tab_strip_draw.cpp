#include "ui/tab_strip_draw.h"

#include <commctrl.h>

#include "ui/gradient_draw.h"
#include "ui/tab_strip.h"
#include "win/scoped_win.h"
#include "win/system_calls.h"

namespace {
constexpr int DesktopBackgroundVersion = 8;

// Normal and bold caption fonts, made once instead of once per caption and paint.
ScopedFont CaptionFonts[2];

HFONT captionFont(bool selected)
{
    ScopedFont& font = CaptionFonts[selected ? 1 : 0];
    if (!font) {
        font.reset(createTabCaptionFont(selected));
    }
    return font.get();
}

void fillBackground(HDC dc, const RECT& rect, TabDrawSettings& draw, HWND strip)
{
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    bool vertical = draw.TabGradDrawHeight != 0;
    switch (draw.TabDrawUseColor) {
    case 1: {
        ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(draw.TabColorNormal));
        FillRect(dc, &rect, brush.get());
        break;
    }
    case 2:
        drawGradient(dc, rect.left, rect.top, width, height, draw.TabColorGradientStart,
                     draw.TabColorGradientEnd, vertical);
        break;
    case 3:
        drawGradient3(dc, rect.left, rect.top, rect.right, height, draw.TabColorGradientStart,
                      draw.TabColorGradientCenter, draw.TabColorGradientEnd, vertical);
        break;
    case 4:
        if (systemVersionCode() >= DesktopBackgroundVersion) {
            POINT origin = {rect.left, rect.top};
            ClientToScreen(strip, &origin);
            ScopedWindowDc screen(GetDesktopWindow());
            BitBlt(dc, rect.left, rect.top, width, height, screen.get(), origin.x, origin.y, SRCCOPY);
        }
        break;
    default:
        break;
    }
}
}

HFONT createTabCaptionFont(bool selected)
{
    return CreateFontA(12, 0, 0, 0, selected ? 800 : 400, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 2,
                       0x11, "ＭＳ ゴシック");
}

void releaseTabCaptionFonts()
{
    for (ScopedFont& font : CaptionFonts) {
        font.reset();
    }
}

void drawTabItem(const DRAWITEMSTRUCT* item)
{
    if (item == nullptr || TabStrip.CaptionDC == nullptr) {
        return;
    }
    // The control asks for every tab it shows; a caption outside the part being painted
    // would only be clipped away.
    if (!RectVisible(item->hDC, &item->rcItem)) {
        return;
    }
    int slot = static_cast<int>(item->itemID);
    const RECT& rect = item->rcItem;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    HDC buffer = TabStrip.CaptionDC;
    BitBlt(buffer, rect.left, rect.top, width, height, item->hDC, rect.left, rect.top, SRCCOPY);

    if (isTabSlot(slot)) {
        TabDrawSettings& draw = TabRecords[slot].Draw;
        if (draw.TabDrawUseColor == 4 && systemCompositionEnabled()) {
            draw.TabDrawUseColor = 3;
        }
        fillBackground(buffer, rect, draw, item->hwndItem);
    }

    char text[513] = "";
    TCITEMA tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = text;
    tab.cchTextMax = sizeof text;
    SendMessageA(item->hwndItem, TCM_GETITEMA, item->itemID, reinterpret_cast<LPARAM>(&tab));

    {
        ScopedSelection selected(buffer, captionFont((item->itemState & ODS_SELECTED) != 0));
        SIZE extent = {};
        int length = lstrlenA(text);
        GetTextExtentPoint32A(buffer, text, length, &extent);
        int x = ((rect.left + rect.right) >> 1) - (extent.cx >> 1);
        int y = ((rect.top + rect.bottom) >> 1) - (extent.cy >> 1);
        SetBkMode(buffer, TRANSPARENT);
        TextOutA(buffer, x, y, text, length);
    }

    BitBlt(item->hDC, rect.left, rect.top, width, height, buffer, rect.left, rect.top, SRCCOPY);
}
