/*
 * Checks the mapping of Windows version numbers to the program's own codes, one table row at a
 * time.
 */
#include "base/version_code.h"

#include <gtest/gtest.h>

TEST(VersionCode, EveryRowOfTheTable)
{
    // Each row is tried twice, as a 32-bit and as a 64-bit system, because the codes can differ:
    // 5.1 gives 9 and 10. Code 0 is the answer for a version without a match, and 5.3 has one just
    // for 64 bits. The service pack letter matters for 4.0, where 'a', 'B' and 'C' give 1, 2 and
    // 3.
    struct Case {
        unsigned major, minor, platform;
        char sp;
        int code32, code64;
    } cases[] = {
        {3, 51, 2, '\0', 7, 7},
        {4, 0, 1, 'a', 1, 1},
        {4, 0, 1, 'B', 2, 2},
        {4, 0, 1, 'C', 3, 3},
        {4, 0, 1, 'A', 0, 0},   // the letter tests are case-sensitive
        {4, 0, 2, 'S', 8, 8},
        {4, 0, 1, '\0', 0, 0},
        {4, 10, 1, 'A', 5, 5},
        {4, 10, 1, 'a', 4, 4},
        {4, 90, 1, '\0', 0, 0},
        {5, 0, 2, '\0', 8, 10},
        {5, 1, 2, 'S', 9, 10},
        {5, 2, 2, '\0', 10, 10},
        {5, 3, 2, '\0', 0, 10},
        {6, 0, 2, '\0', 12, 13},
        {6, 1, 2, 'S', 14, 15},
        // Newer systems count as Windows 7 (they report 6.2, or their real version).
        {6, 2, 2, '\0', 14, 15},
        {6, 3, 2, '\0', 14, 15},
        {10, 0, 2, '\0', 14, 15},
        {2, 0, 2, '\0', 0, 0},
        {1, 0, 0, '\0', 0, 0},
    };
    for (const Case& c : cases) {
        WindowsVersionInfo v;
        v.major = c.major;
        v.minor = c.minor;
        v.platformId = c.platform;
        v.servicePackFirst = c.sp;
        EXPECT_EQ(versionCodeFor(v, false), c.code32) << c.major << "." << c.minor << " " << c.sp;
        EXPECT_EQ(versionCodeFor(v, true), c.code64) << c.major << "." << c.minor << " " << c.sp;
    }
}
