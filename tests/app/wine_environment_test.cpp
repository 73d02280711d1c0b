// The test prefix itself: code page, Japanese file names and the Gothic face that the tab
// captions are drawn in. When one of these breaks, the failures elsewhere are misleading.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

TEST(WineEnvironment, AnsiCodePageIsShiftJis)
{
    EXPECT_EQ(GetACP(), 932u);
}

TEST(WineEnvironment, JapaneseFileNamesWork)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + "一覧表ソ.txt";
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << GetLastError();
    CloseHandle(f);
    EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

TEST(WineEnvironment, GothicFaceIsMapped)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(dc, sizeof face, face);
    SIZE size{};
    GetTextExtentPoint32A(dc, "漢字", 4, &size);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    EXPECT_STREQ(face, "ＭＳ ゴシック");
    EXPECT_GT(size.cx, 12) << "two full-width glyphs";
}

TEST(WineEnvironment, ProgramsAndTextFilesHaveTheirClasses)
{
    // Without these two keys every program shows the shell's default icon and no text
    // file opens, as in a new prefix.
    for (const char* extension : {".exe", ".txt"}) {
        char value[64] = "";
        LONG size = sizeof value;
        EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, extension, value, &size), ERROR_SUCCESS) << extension;
        EXPECT_STREQ(value, std::string(extension + 1).append("file").c_str());
    }
}
