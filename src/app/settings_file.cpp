#include "app/settings_file.h"

#include <windows.h>

#include "base/safe_file.h"
#include "base/text.h"
#include <cstdint>
#include <vector>
#include "settings/ini.h"
#include "win/scoped_win.h"

namespace {
constexpr char TemporarySuffix[] = ".tmp";  // the backup's second name, until it is moved
constexpr DWORD ReplaceFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

bool withSuffix(char (&out)[PathCapacity], const char* path, const char* suffix)
{
    return copyText(out, sizeof out, path) && appendText(out, sizeof out, suffix);
}

// Writes the whole file and flushes it to the disk. A short write counts as a full disk.
bool writeComplete(const char* path, const void* bytes, size_t size)
{
    ScopedKernelHandle file(
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return false;
    }
    const char* next = static_cast<const char*>(bytes);
    size_t left = size;
    bool ok = true;
    while (ok && left > 0) {
        DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD written = 0;
        ok = WriteFile(file.get(), next, chunk, &written, nullptr) != 0;
        if (ok && written != chunk) {
            SetLastError(ERROR_DISK_FULL);
            ok = false;
        }
        next += written;
        left -= written;
    }
    ok = ok && FlushFileBuffers(file.get()) != 0;
    DWORD error = GetLastError();
    file.reset();  // closed before a failed file is deleted
    if (!ok) {
        DeleteFileA(path);
        SetLastError(error);
    }
    return ok;
}

// The complete new text under target + ".new". Nothing of the previous files changes
// until it is flushed, so a ".new" found beside a ".bak" without target is complete.
bool stageNewText(const char* staging, const void* bytes, size_t size)
{
    return writeComplete(staging, bytes, size);
}

enum class Backup { None, Linked, Moved };

// Makes the previous target the new ".bak" without reading it.
bool keepPrevious(const char* target, Backup& made)
{
    made = Backup::None;
    DWORD attributes = GetFileAttributesA(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return true;  // nothing before this save
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);  // a folder is never taken for the settings
        return false;
    }
    char backup[PathCapacity];
    char link[PathCapacity];
    if (!withSuffix(backup, target, SettingsBackupSuffix) || !withSuffix(link, backup, TemporarySuffix)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    bool linked = CreateHardLinkA(link, target, nullptr) != 0;
    if (!linked && GetLastError() == ERROR_ALREADY_EXISTS) {
        DeleteFileA(link);  // left by an interrupted save
        linked = CreateHardLinkA(link, target, nullptr) != 0;
    }
    if (linked) {
        if (MoveFileExA(link, backup, ReplaceFlags)) {
            made = Backup::Linked;
            return true;
        }
        DWORD error = GetLastError();
        DeleteFileA(link);
        SetLastError(error);
        return false;
    }
    // No hard links here (FAT): the file itself moves; the new one follows at once.
    if (MoveFileExA(target, backup, ReplaceFlags)) {
        made = Backup::Moved;
        return true;
    }
    return false;
}
}

bool replaceSettingsFile(const char* target, const void* bytes, size_t size, bool makeBackup, uint32_t* error)
{
    auto fail = [&](DWORD code) {
        if (error != nullptr) {
            *error = code;
        }
        return false;
    };
    char staging[PathCapacity];
    if (target == nullptr || !withSuffix(staging, target, SettingsStagingSuffix)) {
        return fail(ERROR_FILENAME_EXCED_RANGE);
    }
    // A complete, flushed new document exists before anything of the old ones changes.
    if (!stageNewText(staging, bytes, size)) {
        return fail(GetLastError());
    }
    Backup made = Backup::None;
    if (makeBackup && !keepPrevious(target, made)) {
        DWORD code = GetLastError();
        DeleteFileA(staging);
        return fail(code);
    }
    if (!MoveFileExA(staging, target, ReplaceFlags)) {
        DWORD code = GetLastError();
        DeleteFileA(staging);
        if (made == Backup::Moved) {
            char backup[PathCapacity];
            withSuffix(backup, target, SettingsBackupSuffix);
            MoveFileExA(backup, target, MOVEFILE_WRITE_THROUGH);
        }
        return fail(code);
    }
    return true;
}

bool saveSettingsFile(CIni& document, const char* target, bool makeBackup, uint32_t* error)
{
    IniTextBuffer text;
    if (!document.render(text) || text.failed) {
        if (error != nullptr) {
            *error = ERROR_NOT_ENOUGH_MEMORY;
        }
        return false;
    }
    return replaceSettingsFile(target, text.data, text.length, makeBackup, error);
}

bool finishInterruptedSave(const char* target)
{
    char staging[PathCapacity];
    char backup[PathCapacity];
    if (target == nullptr || !withSuffix(staging, target, SettingsStagingSuffix) ||
        !withSuffix(backup, target, SettingsBackupSuffix) || GetFileAttributesA(target) != INVALID_FILE_ATTRIBUTES ||
        GetLastError() != ERROR_FILE_NOT_FOUND || GetFileAttributesA(backup) == INVALID_FILE_ATTRIBUTES ||
        GetFileAttributesA(staging) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    return MoveFileExA(staging, target, MOVEFILE_WRITE_THROUGH) != 0;
}
