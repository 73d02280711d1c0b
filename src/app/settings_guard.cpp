#include "app/settings_guard.h"

#include <cstdio>
#include <cstring>

#include "app/settings_file.h"
#include "app/startup.h"
#include "base/run_mode.h"
#include "settings/ini.h"
#include "settings/load_check.h"
#include "win/show_message.h"

namespace {
constexpr UINT KeptAsideText = 960;
constexpr UINT NotAllLoadedText = 961;
constexpr UINT ReadOnlyText = 962;
constexpr UINT NotKeptText = 963;

bool WritesBlocked = false;
bool ReadOnlyTold = false;
char BackedUpTarget[PathCapacity] = {};
int32_t UnreadLines = 0;

void tell(UINT text, const char* first, const char* second = nullptr)
{
    showMessage(MainWindow, GetModuleHandleA(nullptr), CaptionError, MB_ICONHAND, text, first, second);
}

void tellReadOnly(const char* path)
{
    WritesBlocked = true;
    if (!ReadOnlyTold) {
        ReadOnlyTold = true;
        tell(ReadOnlyText, path);
    }
}

bool isReadOnly(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool understood(bool read, const IniReadReport& report)
{
    return read && report.read && !report.zeroByte && !report.utf16Mark && !report.onlyCarriageReturns &&
           hasKnownSection(SettingsDocument);
}

// The file is moved, not copied: it stays byte for byte as it was, however large.
void keepAside(const char* path)
{
    char kept[PathCapacity];
    if (freeKeptName(kept, path, "unread") && MoveFileExA(path, kept, MOVEFILE_WRITE_THROUGH)) {
        tell(KeptAsideText, path, kept);
        return;
    }
    WritesBlocked = true;
    tell(NotKeptText, path);
}
}

bool freeKeptName(char (&out)[PathCapacity], const char* path, const char* kind)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    for (int n = 1; n <= 99; ++n) {
        char suffix[16] = "";
        if (n > 1) {
            std::snprintf(suffix, sizeof suffix, "-%d", n);
        }
        int length = std::snprintf(out, sizeof out, "%s.%s-%04u%02u%02u-%02u%02u%02u%s", path, kind, now.wYear,
                                   now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, suffix);
        if (length < 0 || length >= static_cast<int>(sizeof out)) {
            return false;
        }
        if (GetFileAttributesA(out) == INVALID_FILE_ATTRIBUTES) {
            return true;
        }
    }
    return false;
}

void startSettingsRun()
{
    WritesBlocked = false;
    ReadOnlyTold = false;
    BackedUpTarget[0] = '\0';
    UnreadLines = 0;
}

int loadJudgedSettings(const char* path)
{
    clearSettingsDocument();
    const bool mayWrite = !hasRunMode(ViewMode);
    if (mayWrite) {
        finishInterruptedSave(path);
    }
    DWORD attributes = GetFileAttributesA(path);
    // Missing: nothing to keep. A folder in its place: the save tells that it cannot write.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return 0;
    }
    if (mayWrite && isReadOnly(attributes)) {
        tellReadOnly(path);
    }
    IniReadReport report;
    bool read = SettingsDocument.loadReporting(path, report);
    if (!understood(read, report)) {
        clearSettingsDocument();
        if (mayWrite && !WritesBlocked) {
            keepAside(path);
        }
        return 0;
    }
    UnreadLines = report.unreadLines;
    return 1;
}

void keepWhatWasNotLoaded(const char* path)
{
    if (hasRunMode(ViewMode) || WritesBlocked) {
        return;  // nothing will replace the file
    }
    UnloadedCounts counts = countUnloaded(SettingsDocument, UnreadLines);
    if (!counts.any()) {
        return;
    }
    char kept[PathCapacity];
    if (freeKeptName(kept, path, "kept") && CopyFileA(path, kept, TRUE)) {
        showMessage(MainWindow, GetModuleHandleA(nullptr), CaptionError, MB_ICONHAND, NotAllLoadedText, path,
                    static_cast<int>(counts.entries), static_cast<int>(counts.values), kept);
        return;
    }
    WritesBlocked = true;
    tell(NotKeptText, path);
}

bool settingsMayBeWritten(const char* target)
{
    if (!WritesBlocked && isReadOnly(GetFileAttributesA(target))) {
        tellReadOnly(target);
    }
    return !WritesBlocked;
}

bool saveMakesBackup(const char* target)
{
    return lstrcmpiA(BackedUpTarget, target) != 0;
}

void backupTaken(const char* target)
{
    copyText(BackedUpTarget, sizeof BackedUpTarget, target);
}
