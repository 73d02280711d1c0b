#pragma once
// The small integer the program uses as a capability gate for the Windows version.

struct WindowsVersionInfo {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned platformId = 0;      // 2: NT
    char servicePackFirst = '\0'; // first letter of the service-pack text
};

// Codes: 7 for 3.x; 1..5, 8 and 0 for the 4.x family; 8, 9, 10 for 5.x; 12/13 for 6.0,
// 14/15 for 6.1 (32/64-bit). Every version above 6.1 counts as 64-bit Windows 7 (15, or
// 14 on a 32-bit system): the newer systems report 6.2 or their real version, and the
// gates of the program treat them like Windows 7.
int versionCodeFor(const WindowsVersionInfo& v, bool system64Bit);

// Codes at or above which a gate opens.
constexpr int FirstModernVersionCode = 8;      // layered windows, shutdown privilege
constexpr int FirstVistaVersionCode = 12;      // administrator refusal
