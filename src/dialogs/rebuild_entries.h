#pragma once
// The bulk repair of the registered information behind the "再構築" dialog: attributes,
// shortcuts by their targets, the icon and region caches, and relative paths.

#include "model/tab_list.h"

struct RebuildChoice {
    bool Attributes = false;  // re-read every entry's file attributes
    bool Shortcuts = false;   // shortcuts become their targets, other entries are rebuilt
    bool Icons = false;       // empty the icon caches and fetch every icon again
    bool Regions = false;     // empty the region cache and rebuild the tabs' regions
    bool Relative = false;    // relative paths of entries, popup items and tab bitmaps
    bool CrossDrive = false;  // relative paths also for files on another drive
};

// True when at least one of the five kinds of work is chosen (CrossDrive only refines one).
bool anyRebuildChosen(const RebuildChoice& choice);

// Runs the chosen work over every tab whose name can be read. Each entry is rebuilt on a
// copy, so what the work does not touch (its comment, the administrator flag, a custom
// icon) stays with it.
void rebuildInformation(const RebuildChoice& choice, const TabList& tabs);
