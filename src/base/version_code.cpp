#include "base/version_code.h"

static int codeForVersion4(const WindowsVersionInfo& v)
{
    if (v.minor == 0) {
        switch (v.servicePackFirst) {
        case 'a': return 1;
        case 'B': return 2;
        case 'C': return 3;
        default: return v.platformId == 2 ? 8 : 0;
        }
    }
    if (v.minor == 10) {
        return v.servicePackFirst == 'A' ? 5 : 4;
    }
    return 0;
}

static int codeForVersion5(const WindowsVersionInfo& v, bool system64Bit)
{
    switch (v.minor) {
    case 0: return system64Bit ? 10 : 8;
    case 1: return system64Bit ? 10 : 9;
    case 2: return 10;
    default: return system64Bit ? 10 : 0;
    }
}

int versionCodeFor(const WindowsVersionInfo& v, bool system64Bit)
{
    if (v.major == 3) {
        return 7;
    }
    if (v.major == 4) {
        return codeForVersion4(v);
    }
    if (v.major == 5) {
        return codeForVersion5(v, system64Bit);
    }
    if (v.major == 6 && v.minor == 0) {
        return system64Bit ? 13 : 12;
    }
    if (v.major > 6 || (v.major == 6 && v.minor >= 1)) {
        return system64Bit ? 15 : 14;
    }
    return 0;
}
