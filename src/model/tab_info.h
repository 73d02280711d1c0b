#pragma once
// The "TabInfo" section: the number of tabs, and per position its name, attribute,
// synchronisation and drawing settings.

#include <cstdint>

#include "model/tab_list.h"

// Writes into SettingsDocument "TabCount" and the keys of every listed tab (30 at most).
void saveTabInfoTo(const TabList& tabs);
// Appends the tabs stored in SettingsDocument (the first 30 at most) with their records and loads their
// background bitmaps. Holders are recreated first. Returns the number of tabs added.
int32_t loadTabInfoFrom(TabList& tabs);
// The name a loaded tab had in the file (before an unreadable last byte was dropped), by
// position; "" for a tab that was not loaded. The entries of the tab are read under it.
const char* storedTabName(int32_t position);
