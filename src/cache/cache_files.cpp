#include "cache/cache_files.h"

#include "base/path_expand.h"
#include "base/program_paths.h"
#include "base/safe_file.h"
#include "cache/cache_store.h"
#include "settings/system_settings.h"
#include "win/program_windows.h"
#include "win/save_report.h"
#include "win/show_message.h"

#include <cerrno>
#include <cstring>

namespace {
constexpr UINT ChangedCacheText = 787;
constexpr UINT BrokenCacheText = 788;
constexpr UINT ChangedCacheStyle = MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2;  // 0x114

bool fileExists(const char* path)
{
    char expanded[PathCapacity];
    if (expandEnvironmentPath(expanded, sizeof expanded, path, std::strlen(path)) != 0) {
        return false;
    }
    return GetFileAttributesA(expanded) != INVALID_FILE_ATTRIBUTES;
}

void loadOne(int archive)
{
    const char* path = CacheFilePaths[archive];
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!fileExists(path)) {
        return;
    }
    // The boxes belong to the main window, which start-up has made by now.
    HWND owner = MainWindow;
    CacheFileLoad file = loadCacheFile(path, archive);
    if (!file.verified) {
        if (showMessage(owner, instance, CaptionError, ChangedCacheStyle, ChangedCacheText, path) == IDYES) {
            loadUnverifiedCacheFile(file, archive);
            CacheDirty[archive] = 1;
        }
        return;
    }
    const ArchiveReadReport& report = file.report;
    if (report.result != ArchiveReadResult::Complete) {
        showMessage(owner, instance, CaptionError, MB_ICONHAND, BrokenCacheText, path);
        clearArchive(archive);
        CacheDirty[archive] = 1;
        return;
    }
    if (report.entriesSkipped > 0) {
        // Write the file again without the pictures that failed their checks.
        CacheDirty[archive] = 1;
    }
}

DWORD errorOfLastWrite()
{
    switch (lastReplaceErrno()) {
    case ENOSPC: return ERROR_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    default: return ERROR_WRITE_FAULT;
    }
}

bool cacheFolderReady()
{
    if (GetFileAttributesA(CacheFolderPath) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    return CreateDirectoryA(CacheFolderPath, nullptr) != 0;
}
}

void loadCacheArchives()
{
    if (SystemSettings.useCache == 0) {
        return;
    }
    for (int archive = 0; archive < CacheArchiveCount; ++archive) {
        loadOne(archive);
    }
}

void saveCacheArchives()
{
    if (SystemSettings.useCache == 0) {
        return;
    }
    bool folderReady = false;
    DWORD folderError = 0;
    for (int archive = 0; archive < CacheArchiveCount; ++archive) {
        if (CacheDirty[archive] == 0) {
            continue;
        }
        if (!folderReady && folderError == 0) {
            folderReady = cacheFolderReady();
            folderError = folderReady ? 0 : GetLastError();
        }
        const char* path = CacheFilePaths[archive];
        if (!folderReady) {
            noteFileSaveFailed(path, folderError);
        } else if (saveArchive(path, archive)) {
            noteFileSaved(path);
        } else {
            noteFileSaveFailed(path, errorOfLastWrite());
        }
    }
}
