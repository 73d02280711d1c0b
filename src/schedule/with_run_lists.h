#pragma once
// The two lists of files started with the launcher and at its exit, their flags, and the
// operations the dialogs and the settings use on them. Platform-free; main thread only.

#include <cstddef>
#include <cstdint>

#include "base/text.h"

constexpr int32_t WithRunCapacity = 10;
constexpr int32_t WithRunSecondsLimit = 999;  // the add dialog's up-down range

struct WithRunEntry {
    int32_t WithRunSec;                     // delay in milliseconds
    char WithRunPath[PathCapacity];         // may be empty when only the relative path is kept
    char WithRunRelative[PathCapacity];
};

struct WithRunList {
    int32_t Count;
    WithRunEntry Entries[WithRunCapacity];
};

struct WithRunFlags {
    int32_t WithRunStartQuestion;
    int32_t WithRunStartRemovable;
    int32_t WithRunEndQuestion;
    int32_t WithRunEndRemovable;
    int32_t WithRunEndSave;
    int32_t WithRunEndCloseDialog;
};

enum class WithRunListKind { None, Start, End };

// The start list's settings copy (edited and saved), its run copy (taken at loading, used
// by the run at start), and the end list (edited, used by the run at exit, saved on request).
extern WithRunList WithRunStartList;
extern WithRunList WithRunStartRunList;
extern WithRunList WithRunEndList;
extern WithRunFlags WithRunSettings;

// Empty lists and the flags' defaults (both questions and both removable checks on).
void setWithRunDefaults();

// The list that the dialogs edit for a kind (the start list's settings copy); nullptr for None.
WithRunList* editedWithRunList(WithRunListKind kind);

// Appends an entry (texts must fit 512 bytes); false when the list is full or a text is too long.
bool appendWithRunEntry(WithRunList& list, int32_t milliseconds, const char* path, const char* relative);
// Removes the entry at index (0 <= index < Count); later entries move up, the freed slot is
// cleared. False (nothing changed) for any other index.
bool removeWithRunEntry(WithRunList& list, int32_t index);
bool removeWithRunStartEntry(int32_t index);
// Also sets the first remaining entry's delay to 0: the end list's first entry runs at once.
bool removeWithRunEndEntry(int32_t index);

// What a list line shows: the path, or the relative path when the path is empty.
const char* withRunShownPath(const WithRunEntry& entry);
bool withRunEntryHasTarget(const WithRunEntry& entry);

// The seconds of the add dialog's field: decimal digits of at most 31 characters, clamped to
// 0..999 so that a long number never wraps into a small or negative delay.
int32_t withRunSecondsFromText(const char* text);
