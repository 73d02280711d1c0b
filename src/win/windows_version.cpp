/*
 * Gathers the version numbers and the 64-bit verdict and lets versionCodeFor turn them into one
 * code; a failed version query gives 0.
 */
#include "win/windows_version.h"

#include "base/version_code.h"
#include "win/system_library.h"

bool systemCounts64Bit(IsWow64ProcessFunction isWow64Process)
{
    if (isWow64Process == nullptr) {
        return false;
    }
    BOOL reported = FALSE;
    isWow64Process(GetCurrentProcess(), &reported);
    bool firstProbe = reported != FALSE;
    // The complement is bitwise: FALSE (0) becomes -1 and TRUE (1) becomes -2, so both make this
    // probe true.
    bool secondProbe = ~reported != 0;
    return firstProbe || secondProbe;
}

int windowsVersionCode()
{
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) {
        return 0;
    }
    LibraryHandle kernel(loadSystemLibrary("kernel32.dll"));
    WindowsVersionInfo v;
    v.major = info.dwMajorVersion;
    v.minor = info.dwMinorVersion;
    v.platformId = info.dwPlatformId;
    v.servicePackFirst = info.szCSDVersion[0];
    return versionCodeFor(v, systemCounts64Bit(kernel.function<IsWow64ProcessFunction>("IsWow64Process")));
}
