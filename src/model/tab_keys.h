#pragma once
// Where the entries of a tab are saved. A tab whose name forms a section and keys that the
// settings engine writes and reads back uses the section "Tab_" + name and keys
// name + "_" + field ("Tools_FilePath_3" in "Tab_Tools"). A name that cannot (longer than
// 24 bytes, holding a blank, tab, '=' or line break, beginning with '['), or that an
// earlier tab already uses, keeps its entries under "TabItems_" + position with keys
// "Item_" + field instead, so that no entry is lost at the next save.

#include <cstddef>
#include <cstdint>

#include "model/tab_list.h"

struct TabItemKeys {
    char Section[40];
    char Prefix[TabNameCapacity];
};

// True when "Tab_" + name and name + "_FilePath_N" round-trip through the engine.
bool tabNameFormsKeys(const char* name);
// Section and key prefix of the tab at a position of the list; false when there is no tab.
bool tabItemKeys(const TabList& tabs, int32_t position, TabItemKeys& keys);
// Key "prefix_field" or "prefix_field_n" (n < 0: no number) into out (128 bytes).
void formatItemKey(char (&out)[128], const char* prefix, const char* field, int32_t n);
