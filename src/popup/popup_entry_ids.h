#pragma once
// Menu identifiers of the popup launcher's entries: 4096 + n, n counting the entries of
// all tabs in tab order (tab 0's first). Menu commands carry 16 bits, so entries whose
// identifier would pass 65535 get none and stay out of the menu.

#include <cstdint>

constexpr uint32_t FirstPopupEntryId = 4096;
constexpr uint32_t LastPopupEntryId = 65535;
constexpr int32_t PopupTabSlots = 30;

// Entries per tab slot 0..29 (the item store in the program, a table in tests).
using EntryCountSource = int32_t (*)(int32_t tab);

// The (tab, index) an identifier names; false below 4096 or past the last entry.
bool popupEntryOf(uint32_t id, EntryCountSource counts, int32_t* tab, int32_t* index);
