#pragma once
// Writing "default.ini" so that at every instant it holds a complete document: the new
// text goes to a file beside it first, and only a complete, flushed file takes its place.

#include <cstddef>

class CIni;

// Bytes of the backup name's suffix.
constexpr char SettingsBackupSuffix[] = ".bak";

// Replaces target by the bytes. The previous target (when there is one and its ".bak" name
// fits 512 bytes) becomes the new ".bak" in one step, as a complete copy. False when the
// new text could not be written completely: target and ".bak" are then as they were.
// A backup that cannot be made does not stop the save.
bool replaceSettingsFile(const char* target, const void* bytes, size_t size);

// Renders the document and replaces target with it; false when rendering ran out of
// memory or replaceSettingsFile failed.
bool saveSettingsFile(CIni& document, const char* target);
