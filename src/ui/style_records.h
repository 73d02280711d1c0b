#pragma once
// The user styles: up to five named layouts in which the main window is a borderless bar
// of cells. Style number 0 is the standard window (not in the list); 1 to 5 are the
// list's records in order. Platform-free.

#include <cstdint>

#include "ui/grid_layout.h"

constexpr int32_t StyleNameCapacity = 31;  // 30 bytes of text and the terminator
constexpr int32_t MaximumStyleCount = 5;

struct StyleRecord {
    char StyleName[StyleNameCapacity];  // menu caption
    uint8_t StyleXCount;                // columns when the desktop width is not used
    uint8_t StyleYCount;                // rows; 0 counts as 1
    int32_t StyleUseDesktopWidth;       // non-zero: columns follow the work area's width
    uint8_t StyleDivision;              // divisor of the desktop-derived columns (above 1)
};
static_assert(sizeof(StyleRecord) == 44, "a style record keeps its 44-byte layout");

struct StyleList {
    StyleRecord Records[MaximumStyleCount];
    int32_t Count;
};

// The process-wide style list (main thread).
extern StyleList Styles;

// Empties the list.
void clearStyles(StyleList& list);
// Installs the two built-in styles "横長" and "ハーフ横長" (count 2).
void setDefaultStyles(StyleList& list);
// Appends a record; false when the list already holds five.
bool addStyle(StyleList& list, const StyleRecord& record);
// Replaces the record at a list position (0-based); false outside the list.
bool replaceStyle(StyleList& list, int32_t position, const StyleRecord& record);
// Removes the record at a list position; later records move up. True when removed.
bool deleteStyle(StyleList& list, int32_t position);
// The record of style number 1 to Count, or null (0 and numbers outside the list).
const StyleRecord* styleByNumber(const StyleList& list, int32_t number);

// A record from the style page's fields: the name is cut to 30 bytes (at a character
// boundary), the numbers keep their low byte as stored.
StyleRecord makeStyleRecord(const char* name, int32_t columns, int32_t rows, bool useDesktop,
                            int32_t division);

// The style page's check of its fields: 0 when they are usable, otherwise the number of
// the message to show (822 no name, 823 no rows, or no columns without the desktop flag).
int32_t checkStyleFields(const char* name, int32_t columns, int32_t rows, bool useDesktop);
constexpr int32_t StyleNameMissingMessage = 822;
constexpr int32_t StyleCountMissingMessage = 823;
constexpr int32_t StyleListFullMessage = 824;

// Columns and rows of a user style on a work area whose right edge is workAreaRight,
// for the given cell width. Never less than one column and one row.
int32_t styleColumns(const StyleRecord& style, int32_t workAreaRight, int32_t cellWidth);
int32_t styleRows(const StyleRecord& style);
