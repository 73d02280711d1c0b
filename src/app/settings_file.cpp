#include "app/settings_file.h"

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/safe_file.h"
#include "base/text.h"
#include "settings/ini.h"

namespace {
constexpr char StagingSuffix[] = ".new";

// The previous document, copied whole beside it, so the old ".bak" is replaced only by
// a complete file and never removed before its successor exists.
void keepBackup(const char* target)
{
    char backup[PathCapacity];
    if (GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES || !copyText(backup, sizeof backup, target) ||
        !appendText(backup, sizeof backup, SettingsBackupSuffix)) {
        return;
    }
    std::vector<uint8_t> previous;
    if (readWholeFile(target, previous)) {
        writeFileReplacing(backup, previous.data(), previous.size());
    }
}
}

bool replaceSettingsFile(const char* target, const void* bytes, size_t size)
{
    char staging[PathCapacity];
    if (target == nullptr || !copyText(staging, sizeof staging, target) ||
        !appendText(staging, sizeof staging, StagingSuffix)) {
        return false;
    }
    // A complete, flushed new document exists before anything of the old ones changes.
    if (!writeFileReplacing(staging, bytes, size)) {
        return false;
    }
    keepBackup(target);
    if (!replaceFileWith(staging, target)) {
        DeleteFileA(staging);
        return false;
    }
    return true;
}

bool saveSettingsFile(CIni& document, const char* target)
{
    IniTextBuffer text;
    if (!document.render(text) || text.failed) {
        return false;
    }
    return replaceSettingsFile(target, text.data, text.length);
}
