#include "cache/cache_files.h"

#include "base/path_expand.h"
#include "base/program_paths.h"
#include "cache/cache_store.h"
#include "settings/system_settings.h"
#include "win/program_windows.h"
#include "win/show_message.h"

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
    if (!verifyArchiveFile(path)) {
        if (showMessage(owner, instance, CaptionError, ChangedCacheStyle, ChangedCacheText, path) == IDYES) {
            readArchiveFile(path, archive);
            CacheDirty[archive] = 1;
        }
        return;
    }
    ArchiveReadReport report = readArchiveFile(path, archive);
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
    for (int archive = 0; archive < CacheArchiveCount; ++archive) {
        if (CacheDirty[archive] == 0) {
            continue;
        }
        folderReady = folderReady || cacheFolderReady();
        if (folderReady) {
            saveArchive(CacheFilePaths[archive], archive);
        }
    }
}
