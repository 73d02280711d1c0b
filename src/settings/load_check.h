#pragma once
// Judging a settings document after every owner has loaded from it: whether it is a
// settings document at all, and what in it was not taken in (so that a copy of the file
// can be kept before a save drops it).

#include <cstdint>

#include "settings/ini.h"

// True when the document holds a section the program reads: "Info", "HotKey", "TabInfo",
// "StyleInfo", "PopupMenuList", "TimerInfo", "ZelkWithRun" or the entries of a tab.
bool hasKnownSection(CIni& document);

// What the owners left in the document. An entry is the FilePath key of a tab's section;
// the other keys of an entry that was not loaded belong to it and are not counted again.
// Every other key that no owner looked up, whose value an owner refused, or whose text
// made no value ("Key = abc") is a value; so is every line inside a section that was no
// key line.
struct UnloadedCounts {
    int32_t entries = 0;
    int32_t values = 0;
    bool any() const { return entries > 0 || values > 0; }
};
UnloadedCounts countUnloaded(CIni& document, int32_t unreadLines);
