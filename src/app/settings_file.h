#pragma once
// Writing "default.ini" so that at every instant it holds a complete document: the new
// text goes to a file beside it first, and only a complete, flushed file takes its place.
// The previous file becomes ".bak" without being read or copied: a second name is made
// for it (a hard link) and moved over the old ".bak". On a file system without hard
// links the previous file itself is moved to ".bak" just before the new one takes its
// name; a start that finds only the new file (".new") beside ".bak" puts it in place.
// (A ".new" is flushed before anything else changes, so it is complete by then.)

#include <cstddef>
#include <cstdint>

class CIni;

// Bytes of the backup name's suffix, and of the finished new file's.
constexpr char SettingsBackupSuffix[] = ".bak";
constexpr char SettingsStagingSuffix[] = ".new";

// Replaces target by the bytes. With makeBackup the previous target (when there is one)
// becomes target + ".bak" in the same step; a backup that cannot be made fails the whole
// save. False when anything failed: target is then as it was, and *error (when given)
// holds the system error code of the failing step.
bool replaceSettingsFile(const char* target, const void* bytes, size_t size, bool makeBackup = true,
                         uint32_t* error = nullptr);

// Renders the document and replaces target with it (see replaceSettingsFile).
bool saveSettingsFile(CIni& document, const char* target, bool makeBackup = true, uint32_t* error = nullptr);

// An interrupted save on a file system without hard links can leave the complete new file
// as target + ".new" while target is missing; this puts it in place. True when it did.
bool finishInterruptedSave(const char* target);
