#pragma once
// Failed saves are never silent. Every file a save writes (the settings file and the cache
// archives) tells here how its write went; the first failure of a streak is shown with
// the file and the reason, later failures of the same streak are not shown again, and a
// success ends the streak. At shutdown the files still failing are asked about instead.

#include <windows.h>

#include <cstdint>

#include "base/text.h"

void noteFileSaved(const char* path);
// error: the system error code of the step that failed.
void noteFileSaveFailed(const char* path, DWORD error);

// While held (the shutdown's own question is coming), failures are recorded, not shown.
void holdSaveReports(bool held);

// The first file whose last write failed; false when every last write succeeded.
bool firstFailingSave(char (&path)[PathCapacity], DWORD& error);

// Forgets every streak (a new run).
void resetSaveReports();

// The reason of an error as the messages show it ("ディスクの空き容量が不足しています", ...).
void describeSaveError(DWORD error, char* text, size_t capacity);
