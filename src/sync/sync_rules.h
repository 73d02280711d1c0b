#pragma once
// The worker's rules, free of the system: settings as a running watcher reads them,
// pairing of removal/addition and rename records, levels, the path joins, and which new
// files a tab takes.

#include <cstdint>

#include "model/tab_record.h"
#include "sync/sync_record.h"

// The settings copy as a watcher uses it: a negative depth counts as 0 (no limit), a
// filter mode outside 0..3 as 3, and mode 2 (asking is for the one-off walk only) as 3.
// The texts are terminated at their last byte.
void normaliseSyncSettings(TabSyncSettings& settings);

// The text after the last "\" (two-byte aware), or the whole name when there is none.
const char* lastNamePart(const char* name);
// Level of a name relative to the watched folder: the number of "\" in it + 1.
int32_t syncLevel(const char* name);

// The watched folder with a "\" at its end; false when that does not fit 512 bytes.
bool syncBasePath(char* out, const char* folder);
// out = base + name; false when the two reach 513 bytes together.
bool joinSyncPath(char* out, const char* base, const char* name);

// One change after pairing. For SyncRenamedNew and SyncMoved, NewName holds the new name.
struct SyncChange {
    uint32_t Action = 0;
    char OldName[SyncNameCapacity] = "";
    char NewName[SyncNameCapacity] = "";
};

// Pairs record first (a removal or an old name) with the record behind it in the queue:
// followed by a new name it is a rename; followed by an addition of the same last
// component (case-sensitive) it is a move. A record that is not its partner goes back to the
// head of the queue.
SyncChange takeChange(const SyncInfo& first, SyncQueue& queue);

// Whether a change lies beyond the depth (a rename or move counts at its old name).
bool beyondSyncDepth(const SyncChange& change, int32_t depth);

// Whether a new file found by the watcher is taken: its extension is listed, and unless
// the mode is 3 the filter tested on the full path lets it in (mode 0: only matching
// paths; any other mode: no matching path).
bool newFileAccepted(const char* path, const TabSyncSettings& settings);
// Whether a file of a walk is taken, by the filter result on its name alone: mode 3 always;
// mode 0 only matched; modes 1 and 2 only not matched.
bool walkFileAccepted(int32_t filterMode, bool filterMatched);
