#include "popup/popup_draw.h"

#include <cstring>
#include <optional>

#include "cache/entry_icons.h"
#include "model/item_store.h"
#include "popup/popup_entry_ids.h"
#include "popup/popup_launcher.h"
#include "settings/settings_tables.h"
#include "ui/gradient_draw.h"
#include "win/scoped_win.h"

namespace {
constexpr int IconColumn = 18;  // the grey column the icons sit on
constexpr int TextLeft = 20;
constexpr COLORREF ColumnStart = 0xDDDDDD;
constexpr COLORREF ColumnEnd = 0x777777;
constexpr COLORREF LightGrey = 0xC0C0C0;

// The entry items are composed off screen: the top half holds the blank item, the bottom
// half the item being drawn.
struct BackBuffer {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    int Width = 0;
    int Height = 0;

    void release()
    {
        if (Dc != nullptr) {
            SelectObject(Dc, Previous);
            DeleteDC(Dc);
        }
        if (Bitmap != nullptr) {
            DeleteObject(Bitmap);
        }
        *this = BackBuffer{};
    }
    ~BackBuffer() { release(); }
};
BackBuffer Buffer;

bool prepareBuffer(HDC target, int width, int height)
{
    if (Buffer.Dc != nullptr && Buffer.Width >= 2 * width && Buffer.Height >= 2 * height) {
        return true;
    }
    Buffer.release();
    Buffer.Dc = CreateCompatibleDC(target);
    Buffer.Bitmap = CreateCompatibleBitmap(target, 2 * width, 2 * height);
    if (Buffer.Dc == nullptr || Buffer.Bitmap == nullptr) {
        Buffer.release();
        return false;
    }
    Buffer.Previous = SelectObject(Buffer.Dc, Buffer.Bitmap);
    Buffer.Width = 2 * width;
    Buffer.Height = 2 * height;
    RECT top = {0, 0, Buffer.Width, height};
    ScopedGdiObject<HBRUSH> grey(CreateSolidBrush(LightGrey));
    FillRect(Buffer.Dc, &top, grey.get());
    drawGradient(Buffer.Dc, 0, 0, IconColumn, height, ColumnStart, ColumnEnd, false);
    return true;
}

// The font of the open launcher; one is made for this call only outside the launcher.
struct ItemFont {
    std::optional<PopupFont> own;
    HFONT font()
    {
        if (PopupLauncher.Font != nullptr) {
            return PopupLauncher.Font;
        }
        if (!own) {
            own.emplace();
        }
        return own->get();
    }
};

const ItemRecord* entryOfItem(UINT id)
{
    int32_t tab = -1;
    int32_t index = -1;
    return popupEntryOf(id, popupEntryCount, &tab, &index) ? itemAt(tab, index) : nullptr;
}

bool entryPlace(UINT id, int32_t* tab, int32_t* index)
{
    return popupEntryOf(id, popupEntryCount, tab, index);
}

SIZE textExtent(HDC dc, HFONT font, const char* text)
{
    SIZE size = {0, 0};
    HGDIOBJ previous = SelectObject(dc, font);
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(dc, previous);
    return size;
}

void drawTabItem(const DRAWITEMSTRUCT* item, HFONT font, const char* name)
{
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    RECT rect = item->rcItem;
    FillRect(item->hDC, &rect, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetTextColor(item->hDC, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
    SetBkMode(item->hDC, TRANSPARENT);
    SIZE size = textExtent(item->hDC, font, name);
    HGDIOBJ previous = SelectObject(item->hDC, font);
    TextOutA(item->hDC, (rect.left + rect.right) / 2 - size.cx / 2 - 5, (rect.top + rect.bottom) / 2 - size.cy / 2,
             name, static_cast<int>(std::strlen(name)));
    SelectObject(item->hDC, previous);
}

void drawEntryIcon(HDC dc, int32_t tab, int32_t index, int y)
{
    DisplayIcon icon;
    if (!makeDisplayIcon(icon, tab, index, true, false)) {
        return;
    }
    const bool direct = InfoSettings.UseCache != 0 && InfoSettings.OldWindows != 0;
    if (direct && icon.colour != nullptr && icon.mask != nullptr) {
        drawMaskedIcon(dc, icon.colour, icon.mask, 0, y, 16, 16);
    } else if (icon.icon != nullptr) {
        DrawIconEx(dc, 0, y, icon.icon, 16, 16, 0, nullptr, DI_NORMAL);
    }
    releaseDisplayIcon(icon);
}

bool drawEntryItem(const DRAWITEMSTRUCT* item, HFONT font)
{
    int32_t tab = -1;
    int32_t index = -1;
    if (!entryPlace(item->itemID, &tab, &index)) {
        return false;
    }
    const ItemRecord* entry = itemAt(tab, index);
    if (entry == nullptr) {
        return false;
    }
    const int width = item->rcItem.right - item->rcItem.left;
    const int height = item->rcItem.bottom - item->rcItem.top;
    if (width <= 0 || height <= 0 || !prepareBuffer(item->hDC, width, height)) {
        return false;
    }
    HDC dc = Buffer.Dc;
    BitBlt(dc, 0, height, width, height, dc, 0, 0, SRCCOPY);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    COLORREF start = 0;
    COLORREF end = 0;
    if (entryItemGradient(selected, entry->AdminExecute != 0, &start, &end) && width > IconColumn) {
        drawGradient(dc, IconColumn, height, width - IconColumn, height, start, end, false);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
    SIZE size = textExtent(dc, font, entry->Name);
    HGDIOBJ previous = SelectObject(dc, font);
    TextOutA(dc, TextLeft, height + (height - size.cy) / 2, entry->Name, static_cast<int>(std::strlen(entry->Name)));
    SelectObject(dc, previous);
    drawEntryIcon(dc, tab, index, height + height / 2 - 8);
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, width, height, dc, 0, height, SRCCOPY);
    return true;
}
}

HFONT createPopupFont()
{
    LOGFONTA face = {};
    face.lfHeight = 12;
    face.lfCharSet = SHIFTJIS_CHARSET;
    face.lfQuality = PROOF_QUALITY;
    std::strcpy(face.lfFaceName, "ＭＳ ゴシック");
    return CreateFontIndirectA(&face);
}

PopupFont::PopupFont() : font_(createPopupFont()) {}

PopupFont::~PopupFont()
{
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

bool entryItemGradient(bool selected, bool administrator, COLORREF* start, COLORREF* end)
{
    if (selected) {
        *start = administrator ? 0x8A44BA : 0x8A442A;
        *end = 0xCCCCCC;
        return true;
    }
    if (administrator) {
        *start = 0x5A547A;
        *end = 0xDCDCDC;
        return true;
    }
    return false;
}

bool measurePopupItem(MEASUREITEMSTRUCT* item)
{
    if (item->CtlType != ODT_MENU) {
        return false;
    }
    const char* text = reinterpret_cast<const char*>(item->itemData);
    if (text == nullptr) {
        const ItemRecord* entry = entryOfItem(item->itemID);
        if (entry == nullptr) {
            return false;
        }
        text = entry->Name;
    }
    SIZE size = {0, 0};
    if (PopupLauncher.MeasureDc != nullptr) {
        GetTextExtentPoint32A(PopupLauncher.MeasureDc, text, static_cast<int>(std::strlen(text)), &size);
    } else {
        ItemFont font;
        ScopedWindowDc screen(nullptr);
        size = textExtent(screen.get(), font.font(), text);
    }
    item->itemWidth = static_cast<UINT>(size.cx + 10);
    item->itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYSMICON) + 4);
    return true;
}

bool drawPopupItem(const DRAWITEMSTRUCT* item)
{
    if (item->CtlType != ODT_MENU) {
        return false;
    }
    ItemFont font;
    if (item->itemData != 0) {
        drawTabItem(item, font.font(), reinterpret_cast<const char*>(item->itemData));
        return true;
    }
    return drawEntryItem(item, font.font());
}

void releasePopupDrawing()
{
    Buffer.release();
}
