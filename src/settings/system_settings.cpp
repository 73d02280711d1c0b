#include "settings/system_settings.h"

#include <windows.h>

#include <cstdio>

SystemSettingsValues SystemSettings;

SystemSettingsValues readSystemSettings(const char* path)
{
    SystemSettingsValues s;
    s.mutex = static_cast<int>(GetPrivateProfileIntA("System", "Mutex", 1, path));
    s.useCache = static_cast<int>(GetPrivateProfileIntA("System", "UseCache", 1, path));
    return s;
}

bool writeSystemSettings(const char* path, int mutexValue, int cacheValue)
{
    // The section is a list of NUL-separated "key=value" pairs ending in an empty one;
    // writing it whole replaces whatever else the section held.
    char section[64];
    int n = std::snprintf(section, sizeof section, "Mutex=%d%cUseCache=%d%c", mutexValue, '\0',
                          cacheValue, '\0');
    if (n < 0 || static_cast<size_t>(n) >= sizeof section) {
        return false;
    }
    return WritePrivateProfileSectionA("System", section, path) != FALSE;
}
