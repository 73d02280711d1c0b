#pragma once
// Persistence of the style list in section "StyleInfo" of the settings document:
// "StyleCount", then per style n (from 0) "StyleName_n", "StyleXCount_n", "StyleYCount_n",
// "StyleUseDesktopWidth_n" and "StyleDivision_n".

#include "ui/style_records.h"

constexpr const char StyleSectionName[] = "StyleInfo";

// Appends the styles stored in SettingsDocument to the list (at most five in all). A
// missing key leaves its field 0; a name of more than 30 bytes and a byte field stored
// in more than 4 bytes are not taken. Returns the number of records appended.
int32_t loadStyles(StyleList& list = Styles);
// Writes the list into SettingsDocument; nothing at all when the list is empty.
// Returns false when a key could not be added.
bool saveStyles(const StyleList& list = Styles);
