#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "ini_test_support.h"
#include "settings/ini.h"

namespace {

void addKey(CIni& document, const char* section, const char* name, const void* bytes, int32_t size, IniValueType type)
{
    CIniSection* target = document.findSection(section);
    if (!target)
        target = document.addSection(section, static_cast<int32_t>(std::string(section).size()));
    ASSERT_NE(target, nullptr);
    CIniKey* key = target->addKey();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->set(name, static_cast<int32_t>(std::string(name).size()), bytes, size, type));
    target->countKey();
}

// A document with every kind of value; strings carry their terminator as if read from a file.
void fillSample(CIni& document)
{
    const int32_t number = -2147483647 - 1;
    const int32_t array[4] = {1, -2, 0, 4};
    const std::string path = "D:\\" ICHIRAN HYOU;
    const std::string tricky = "q\"b\\t\tl\nc\r" SO;
    addKey(document, "Info", "Min", &number, 4, IniInt);
    addKey(document, "Info", "Array", array, sizeof array, IniIntArray);
    addKey(document, "Info", "Empty", nullptr, 0, IniNone);
    addKey(document, "Tab_" ICHIRAN HYOU, ICHIRAN HYOU "_FilePath_0", path.c_str(), static_cast<int32_t>(path.size()) + 1, IniString);
    addKey(document, "Tab_" ICHIRAN HYOU, "Tricky", tricky.c_str(), static_cast<int32_t>(tricky.size()) + 1, IniString);
    addKey(document, "Tab_" ICHIRAN HYOU, "Backslash", "end\\", 5, IniString);
    document.addSection("Vacant", 6);
}

void expectSameDocuments(CIni& a, CIni& b)
{
    ASSERT_EQ(a.sectionCount(), b.sectionCount());
    for (int32_t s = 0; s < a.sectionCount(); ++s) {
        CIniSection* x = a.sectionAt(s);
        CIniSection* y = b.sectionAt(s);
        EXPECT_STREQ(x->name(), y->name());
        ASSERT_EQ(x->keyCount(), y->keyCount()) << x->name();
        for (int32_t k = 0; k < x->keyCount(); ++k) {
            const CIniKey* p = x->keyAt(k);
            const CIniKey* q = y->keyAt(k);
            SCOPED_TRACE(p->name());
            EXPECT_STREQ(p->name(), q->name());
            EXPECT_EQ(p->type(), q->type());
            EXPECT_EQ(p->size(), q->size());
            EXPECT_EQ(p->count(), q->count());
            EXPECT_EQ(valueBytes(*p), valueBytes(*q));
        }
    }
}

}  // namespace

TEST(IniFile, SavedTextHasCrLfAndAnEmptyLineAfterEverySection)
{
    CIni document;
    fillSample(document);
    const char* path = "ini_file_text.ini";
    ASSERT_TRUE(document.save(path));
    EXPECT_EQ(readFileBytes(path),
              "[Info]\r\n"
              "Min = -2147483648\r\n"
              "Array = 1, -2, 0, 4\r\n"
              "Empty = \r\n"
              "\r\n"
              "[Tab_" ICHIRAN HYOU "]\r\n"
              ICHIRAN HYOU "_FilePath_0 = \"D:\\\\" ICHIRAN HYOU "\"\r\n"
              "Tricky = \"q\\\"b\\\\t\\tl\\nc\\r" SO "\"\r\n"
              "Backslash = \"end\\\\\"\r\n"
              "\r\n"
              "[Vacant]\r\n"
              "\r\n");
    std::remove(path);
}

TEST(IniFile, RoundTripKeepsSectionsKeysTypesSizesAndBytes)
{
    CIni written;
    fillSample(written);
    const char* path = "ini_file_round.ini";
    ASSERT_TRUE(written.save(path));
    CIni read;
    ASSERT_TRUE(read.load(path));
    expectSameDocuments(written, read);
    std::remove(path);
}

TEST(IniFile, LoadAndSaveTwiceIsByteIdentical)
{
    const char* first = "ini_file_first.ini";
    const char* second = "ini_file_second.ini";
    // A hand-edited file: odd spacing, LF only, comments, a byte value, no final line end.
    ASSERT_TRUE(writeFileBytes(first,
                               "junk\n[Info]\n  Alpha=300\nSort =   2\n; note\n[TabInfo] x\nTabName_0 = \"" ICHIRAN HYOU
                               "\"\nArr = 1,,3\nNone =\r\nWord = abc\n[Info]\nLast = \"no end\""));
    CIni document;
    ASSERT_TRUE(document.load(first));
    ASSERT_TRUE(document.save(first));
    const std::string once = readFileBytes(first);
    ASSERT_TRUE(document.load(first));
    ASSERT_TRUE(document.save(second));
    EXPECT_EQ(readFileBytes(second), once);
    EXPECT_EQ(once,
              "[Info]\r\nAlpha = 300\r\nSort = 2\r\n\r\n"
              "[TabInfo]\r\nTabName_0 = \"" ICHIRAN HYOU "\"\r\nArr = 1, 0, 3\r\nNone = \r\nWord = \r\n\r\n"
              "[Info]\r\nLast = \"no end\"\r\n\r\n");
    std::remove(first);
    std::remove(second);
}

TEST(IniFile, FilesThatCannotBeOpened)
{
    CIni document;
    fillSample(document);
    EXPECT_FALSE(document.load("no_such_folder/default.ini"));
    EXPECT_EQ(document.sectionCount(), 0);  // load empties the document first
    fillSample(document);
    EXPECT_FALSE(document.save("no_such_folder/default.ini"));
    EXPECT_FALSE(document.save(nullptr));
    EXPECT_FALSE(document.load(nullptr));
    EXPECT_FALSE(document.loadSection("no_such_folder/default.ini", "Info"));
}

TEST(IniFile, ShiftJisFileName)
{
    const char* path = ICHIRAN HYOU ".ini";
    CIni document;
    fillSample(document);
    ASSERT_TRUE(document.save(path));
    CIni read;
    ASSERT_TRUE(read.load(path));
    expectSameDocuments(document, read);
    std::remove(path);
}

TEST(IniFile, LoadSectionKeepsOneSection)
{
    const char* path = "ini_file_section.ini";
    ASSERT_TRUE(writeFileBytes(path, "[Info]\r\nA = 1\r\n\r\n[HotKey]\r\nHotKey_1 = 2\r\n\r\n"));
    CIni document;
    ASSERT_TRUE(document.loadSection(path, "HotKey"));
    ASSERT_EQ(document.sectionCount(), 1);
    EXPECT_STREQ(document.sectionAt(0)->name(), "HotKey");
    EXPECT_EQ(document.sectionAt(0)->keyCount(), 1);
    EXPECT_FALSE(document.loadSection(path, "TabInfo"));
    std::remove(path);
}

TEST(IniFile, DamagedFilesLoadWhatIsReadable)
{
    const char* path = "ini_file_damaged.ini";
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>((i * 131 + 7) & 0xff));
    const std::string cases[] = {
        binary,
        "[Info]\r\nA = \"" + std::string(100000, '\\'),
        "[Info]\r\n" + std::string(200000, '[') + "\r\nA = 1\r\n",
        "[Info]\r\n" + std::string(300, 'k') + " = 1\r\nB = 2\r\n",
        std::string("[Info]\r\nA = 1,") + std::string(50000, ',') + "\r\n",
        std::string("\0\0\0[Info]\0A = 1\0", 16),
        "[" + std::string(1000, 'x') + "]\r\nA = 1\r\n[Info]\r\nB = 2\r\n",
    };
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(writeFileBytes(path, bytes));
        CIni document;
        EXPECT_TRUE(document.load(path));
        ASSERT_TRUE(document.save(path));
        CIni again;
        EXPECT_TRUE(again.load(path));
        expectSameDocuments(document, again);
    }
    CIni document;
    ASSERT_TRUE(writeFileBytes(path, cases[3]));
    ASSERT_TRUE(document.load(path));
    EXPECT_EQ(document.findSection("Info")->keyCount(), 1);  // the over-long name is refused
    ASSERT_TRUE(writeFileBytes(path, cases[6]));
    ASSERT_TRUE(document.load(path));
    ASSERT_EQ(document.sectionCount(), 1);
    EXPECT_NE(document.findSection("Info")->findKey("B"), nullptr);
    std::remove(path);
}

#ifndef _WIN32
// Native only: Linux offers a device that refuses every write, and sparse files.
TEST(IniFile, FailedWriteIsReported)
{
    CIni document;
    fillSample(document);
    EXPECT_FALSE(document.save("/dev/full"));
}

TEST(IniFile, FileTooLargeForTheParserIsRefused)
{
    const char* path = "ini_file_huge.ini";
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(truncate(path, 0x80000010LL), 0);  // sparse: takes no disk space
    CIni document;
    fillSample(document);
    EXPECT_FALSE(document.load(path));
    EXPECT_EQ(document.sectionCount(), 0);
    std::remove(path);
}
#endif
