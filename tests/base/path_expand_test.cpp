/*
 * Checks the replacement of %NAME% references in paths, mostly against a fixed set of variables
 * instead of the real environment. The expand helper passes testEnvironment as the lookup, turns a
 * failure into a marker string and watches the byte behind the buffer. The tests on name length
 * and on the length argument call expandEnvironmentPathWith directly, because they need their own
 * lookup or a text length other than strlen. The last test goes through the process environment.
 */
#include "base/path_expand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Shift-JIS bytes spelled out: 表 = 95 5C, ソ = 83 5C (second bytes equal "\").
#define HYOU "\x95\x5c"
#define SO "\x83\x5c"

namespace {

// A null result means the name is undefined and its reference stays as text, while "" means
// defined but empty, so the reference disappears. TOOLS ends in 0x5C as the second byte of a pair,
// which must survive the copy.
const char* testEnvironment(const char* name)
{
    if (std::strcmp(name, "WINDIR") == 0) {
        return "C:\\windows";
    }
    if (std::strcmp(name, "TOOLS") == 0) {
        return "D:\\" HYOU;
    }
    if (std::strcmp(name, "EMPTY") == 0) {
        return "";
    }
    if (std::strcmp(name, HYOU) == 0) {
        return "kanji";
    }
    return nullptr;
}

// The byte at out[size] must still be 'Z' after the call, so size has to stay below the 1100 bytes
// of the local buffer. The default of 513 is 512 bytes of path and a terminator.
std::string expand(const char* text, size_t size = 513, int* result = nullptr)
{
    char out[1100];
    std::memset(out, 'Z', sizeof out);
    int r = expandEnvironmentPathWith(testEnvironment, out, size, text, std::strlen(text));
    if (result != nullptr) {
        *result = r;
    }
    EXPECT_EQ(out[size], 'Z') << "wrote past the buffer for " << text;
    return r == 0 ? std::string(out) : std::string("<failed>");
}

}

TEST(ExpandEnvironmentPath, ReplacesDefinedReferencesAndKeepsTheRest)
{
    // An undefined reference uses up its closing "%": in "%UNDEFINED%WINDIR%" that sign does not
    // open a second reference, and the rest stays text. A separator gives up the candidate
    // earlier, so in "%A/B%WINDIR%" the second "%" is free to open WINDIR.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"%WINDIR%\\notepad.exe", "C:\\windows\\notepad.exe"},
        {"x%TOOLS%y", "xD:\\" HYOU "y"},
        {"%WINDIR%%TOOLS%", "C:\\windowsD:\\" HYOU},
        {"%UNDEFINED%\\a.exe", "%UNDEFINED%\\a.exe"},
        {"%UNDEFINED%WINDIR%", "%UNDEFINED%WINDIR%"},  // scanning goes on after a reference
        {"a%EMPTY%b", "ab"},
        {"%", "%"},
        {"100%", "100%"},
        {"%A\\B%", "%A\\B%"},        // a separator ends the candidate: no reference
        {"%A/B%WINDIR%", "%A/B" "C:\\windows"},
        {"%%", "%%"},
        {"%" HYOU "%", "kanji"},     // a two-byte name
        {"C:\\" SO "%WINDIR%", "C:\\" SO "C:\\windows"},
        {"%" SO "WINDIR%", "%" SO "WINDIR%"},  // 0x5C inside a pair is no separator
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expand(c.text), c.expected) << c.text;
    }
}

TEST(ExpandEnvironmentPath, RefusesWhatDoesNotFit)
{
    int result = 0;
    EXPECT_EQ(expand("abcd", 5, &result), "abcd");
    EXPECT_EQ(result, 0);
    expand("abcde", 5, &result);
    EXPECT_EQ(result, -1);
    expand("%WINDIR%", 10, &result);  // "C:\windows" needs 11 bytes
    EXPECT_EQ(result, -1);
    EXPECT_EQ(expand("%WINDIR%", 11, &result), "C:\\windows");

    // A long stored path whose expansion grows beyond the 513-byte field.
    std::string longPath = "%WINDIR%\\" + std::string(505, 'a');
    // The expansion is 10 + 1 + 505 = 516 bytes before its terminator, so 513 cannot hold it.
    expand(longPath.c_str(), 513, &result);
    EXPECT_EQ(result, -1);

    char out[8] = "keep";
    EXPECT_EQ(expandEnvironmentPathWith(testEnvironment, out, sizeof out, nullptr, 0), -1);
    EXPECT_EQ(expandEnvironmentPathWith(testEnvironment, out, 0, "x", 1), -1);
}

TEST(ExpandEnvironmentPath, NamesOver255BytesStayText)
{
    std::string name255(255, 'N');
    std::string name256(256, 'N');
    std::string seen;
    // The lookup is passed without a context argument, so the lambda captures nothing and reaches
    // the string through a static pointer. The pointer is set anew on each run because seen is a
    // local.
    static std::string* record = nullptr;
    record = &seen;
    auto lookup = [](const char* name) -> const char* {
        *record = name;
        return "v";
    };
    char out[700];
    std::string text = "%" + name255 + "%";
    ASSERT_EQ(expandEnvironmentPathWith(lookup, out, sizeof out, text.c_str(), text.size()), 0);
    EXPECT_STREQ(out, "v");
    EXPECT_EQ(seen, name255);

    // Emptied so that a lookup made for the 256-byte name would show up below.
    seen.clear();
    text = "%" + name256 + "%";
    ASSERT_EQ(expandEnvironmentPathWith(lookup, out, sizeof out, text.c_str(), text.size()), 0);
    EXPECT_EQ(std::string(out), text);
    EXPECT_TRUE(seen.empty());
}

TEST(ExpandEnvironmentPath, ReadsNoFurtherThanTheGivenLength)
{
    char out[64];
    // Length 8 ends right behind the second "%", so "tail" must not appear in the result.
    ASSERT_EQ(expandEnvironmentPathWith(testEnvironment, out, sizeof out, "%WINDIR%tail", 8), 0);
    EXPECT_STREQ(out, "C:\\windows");
    // The reference is cut by the length: no closing "%" within it.
    ASSERT_EQ(expandEnvironmentPathWith(testEnvironment, out, sizeof out, "%WINDIR%", 7), 0);
    EXPECT_STREQ(out, "%WINDIR");
    // A lead byte as the last byte within the length is copied alone.
    ASSERT_EQ(expandEnvironmentPathWith(testEnvironment, out, sizeof out, "a" HYOU, 2), 0);
    EXPECT_STREQ(out, "a\x95");
}

TEST(ExpandEnvironmentPath, UsesTheProcessEnvironment)
{
    const char* path = std::getenv("PATH");
    // The test needs PATH to be set, and short enough for the 8192-byte buffer.
    ASSERT_NE(path, nullptr);
    char out[8192];
    ASSERT_EQ(expandEnvironmentPath(out, sizeof out, "%PATH%", 6), 0);
    EXPECT_STREQ(out, path);
}
