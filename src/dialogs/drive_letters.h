#pragma once
// Moving the registered paths from one drive letter to another (a removable drive that
// came back under a new letter). Platform-free.

#include <cstdint>

#include "model/item_record.h"

// Puts `to` in place of the first byte when the path starts with the drive "from:" (upper
// case, compared byte for byte). True when the path changed. "Data\x" keeps its D.
bool replaceDriveLetter(char* path, char from, char to);

// FilePath and WorkPath of one entry; true when either changed.
bool replaceEntryDrive(ItemFields& entry, char from, char to);

// Every entry of tabs 0..tabCount-1; each changed entry is replaced in the store (its
// cached icons follow the new path). Returns how many entries changed.
int32_t replaceDriveLetters(int32_t tabCount, char from, char to);
