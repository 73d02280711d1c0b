#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ini_test_support.h"
#include "settings/ini.h"

namespace {

// "Section: key key ..." for every section, to compare whole documents at a glance.
std::vector<std::string> outline(CIni& document)
{
    std::vector<std::string> lines;
    for (int32_t s = 0; s < document.sectionCount(); ++s) {
        CIniSection* section = document.sectionAt(s);
        std::string line = std::string(section->name()) + ":";
        for (int32_t k = 0; k < section->keyCount(); ++k)
            line += " " + std::string(section->keyAt(k)->name());
        lines.push_back(line);
    }
    return lines;
}

int32_t intOf(CIni& document, const char* section, const char* key)
{
    int32_t v = -1;
    const CIniKey* found = findSettingKey(document, section, key);
    EXPECT_NE(found, nullptr) << section << "/" << key;
    if (found) {
        EXPECT_TRUE(found->getInt(&v));
    }
    return v;
}

}  // namespace

TEST(IniParse, DocumentStructure)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> outline;
    } cases[] = {
        {"keys in sections", "[A]\r\nx = 1\r\ny = 2\r\n\r\n[B]\r\nz = 3\r\n", {"A: x y", "B: z"}},
        {"text after the bracket", "[Info] trailing ] text\r\nx = 1\r\n", {"Info] trailing : x"}},
        {"header text after the last bracket", "[Info]junk\nx = 1\n", {"Info: x"}},
        {"empty header keeps the section", "[A]\nx = 1\n[]\ny = 2\n", {"A: x y"}},
        {"header without bracket", "[A]\nx = 1\n[B\ny = 2\n", {"A: x y"}},
        {"text before the first header", "x = 1\njunk [A]\ny = 2\n", {"A: y"}},
        {"comment line", "[A]\nx = 1\n; a comment\ny = 2\n", {"A: x y"}},
        {"line without equals", "[A]\nx = 1\nnot a key\ny = 2\n", {"A: x y"}},
        {"leading blanks and empty lines", "[A]\n\n   \t x = 1\r\n\r\n\r\ny = 2\n", {"A: x y"}},
        {"indented header", "[A]\nx = 1\n  [B]\ny = 2\n", {"A: x", "B: y"}},
        {"repeated header", "[A]\nx = 1\n[A]\ny = 2\n", {"A: x", "A: y"}},
        {"zero byte ends a line", std::string("[A]\nx = 1\0y = 2\n", 17), {"A: x y"}},
        {"no section", "x = 1\ny = 2\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIni document;
        ASSERT_TRUE(document.parse(c.text.data(), static_cast<int32_t>(c.text.size())));
        EXPECT_EQ(outline(document), c.outline);
    }
}

TEST(IniParse, LastLineWithoutLineEnd)
{
    CIni document;
    std::string text = "[A]\nx = 1\ny = 2";
    ASSERT_TRUE(document.parse(text.data(), static_cast<int32_t>(text.size())));
    EXPECT_EQ(outline(document), std::vector<std::string>{"A: x"});  // y has no line end
    CIni terminated;  // with the terminator that load puts after the file, it has one
    ASSERT_TRUE(parseText(terminated, text));
    EXPECT_EQ(outline(terminated), std::vector<std::string>{"A: x y"});
}

TEST(IniParse, AbsentTextFails)
{
    CIni document;
    EXPECT_FALSE(document.parse(nullptr, 10));
    EXPECT_TRUE(document.parse("", 0));
}

TEST(IniParse, SectionNameLimits)
{
    const std::string name28(28, 'a');
    const std::string name29(29, 'b');
    const std::string name30(30, 'c');
    CIni document;
    ASSERT_TRUE(parseText(document, "[" + name28 + "]\nx = 1\n[" + name29 + "]\ny = 2\n[" + name30 + "]\nz = 3\n"));
    ASSERT_EQ(document.sectionCount(), 2);  // 30 bytes is refused, its keys fall away
    EXPECT_EQ(document.sectionAt(1)->name(), name29);
    EXPECT_EQ(document.sectionAt(1)->keyCount(), 1);
    EXPECT_NE(document.findSection(name28.c_str()), nullptr);
    EXPECT_EQ(document.findSection(name29.c_str()), nullptr);  // 29 bytes: kept, but never found
    EXPECT_FALSE(document.hasSection(name29.c_str()));
    EXPECT_FALSE(document.removeSection(name29.c_str()));
    EXPECT_EQ(renderDocument(document), "[" + name28 + "]\r\nx = 1\r\n\r\n");  // nor saved
    EXPECT_EQ(document.addSection(name30.c_str(), 30), nullptr);
    EXPECT_NE(document.addSection(name29.c_str(), 29), nullptr);
}

TEST(IniParse, CommentLinesDoNotCostTheLastKeyOnSave)
{
    CIni document;
    ASSERT_TRUE(parseText(document, "[A]\nx = 1\n; comment\nnot a key\ny = 2\n"));
    EXPECT_EQ(renderDocument(document), "[A]\r\nx = 1\r\ny = 2\r\n\r\n");
}

TEST(IniParse, TypesAsRead)
{
    CIni document;
    ASSERT_TRUE(parseText(document,
                          "[T]\r\nI = -12\r\nA = 1, -2,, 4\r\nS = \"D:\\\\" ICHIRAN HYOU "\"\r\nN =\r\nW = word\r\nB = 200\r\n"));
    CIniSection* section = document.findSection("T");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->keyCount(), 6);
    EXPECT_EQ(intOf(document, "T", "I"), -12);
    EXPECT_EQ(section->findKey("A")->type(), IniIntArray);
    EXPECT_EQ(section->findKey("A")->count(), 4);
    char text[64];
    EXPECT_TRUE(section->findKey("S")->getString(text, sizeof text));
    EXPECT_STREQ(text, "D:\\" ICHIRAN HYOU);
    EXPECT_EQ(section->findKey("N")->type(), IniNone);
    EXPECT_EQ(section->findKey("W")->type(), IniNone);
    EXPECT_EQ(section->findKey("B")->type(), IniInt);  // a byte reads back as an integer
}

TEST(IniParse, ParseSectionTakesOnlyTheFirstMatchingHeader)
{
    const std::string text = "[Other]\na = 1\n[Info]\nb = 2\n; x\nc = 3\n[Info]\nd = 4\n";
    CIni document;
    ASSERT_TRUE(document.parseSection(text.c_str(), static_cast<int32_t>(text.size()) + 1, "Info"));
    EXPECT_EQ(outline(document), std::vector<std::string>{"Info: b c"});
    CIni missing;
    EXPECT_FALSE(missing.parseSection(text.c_str(), static_cast<int32_t>(text.size()) + 1, "Absent"));
    EXPECT_EQ(missing.sectionCount(), 0);
    CIni prefix;  // a header matches over its own length
    ASSERT_TRUE(prefix.parseSection(text.c_str(), static_cast<int32_t>(text.size()) + 1, "Others"));
    EXPECT_EQ(outline(prefix), std::vector<std::string>{"Other: a"});
}

TEST(IniDocument, SectionsAddFindRemove)
{
    CIni document;
    EXPECT_NE(document.addSection("Info", 4), nullptr);
    EXPECT_EQ(document.addSection("Info", 4), nullptr);  // no two sections of one name
    EXPECT_NE(document.addSection("HotKey", 6), nullptr);
    EXPECT_NE(document.addSection("TabInfo", 7), nullptr);
    EXPECT_EQ(document.sectionCount(), 3);
    EXPECT_EQ(document.sectionAt(3), nullptr);
    EXPECT_EQ(document.findSection("info"), nullptr);  // names are case-sensitive
    EXPECT_TRUE(document.removeSection("HotKey"));
    EXPECT_FALSE(document.removeSection("HotKey"));
    EXPECT_STREQ(document.sectionAt(1)->name(), "TabInfo");
    CIni copy;
    copy.assign(document);
    copy.assign(copy);
    document.clear();
    EXPECT_EQ(document.sectionCount(), 0);
    ASSERT_EQ(copy.sectionCount(), 2);
    EXPECT_STREQ(copy.sectionAt(0)->name(), "Info");
}

TEST(IniDocument, RemovingFromAFullSectionTableKeepsTheOthersInOrder)
{
    // Eight sections fill the table's first block exactly; removal must not read past it.
    const std::vector<std::string> names = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    for (size_t removed : {size_t{0}, size_t{3}, names.size() - 1}) {
        CIni document;
        for (const std::string& name : names)
            ASSERT_NE(document.addSection(name.c_str(), static_cast<int32_t>(name.size())), nullptr);
        ASSERT_TRUE(document.removeSection(names[removed].c_str())) << removed;
        std::vector<std::string> expected = names;
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(removed));
        std::vector<std::string> left;
        for (int32_t s = 0; s < document.sectionCount(); ++s)
            left.push_back(document.sectionAt(s)->name());
        EXPECT_EQ(left, expected) << removed;
        EXPECT_EQ(document.findSection(names[removed].c_str()), nullptr) << removed;
        EXPECT_NE(document.addSection("New", 3), nullptr) << removed;
    }
}

TEST(IniDocument, BlankBytes)
{
    CIni document;
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(document.isBlank(static_cast<char>(c)), c == 9 || c == 10 || c == 13 || c == 32) << c;
}

TEST(IniDocument, FindSectionGivesTheFirstOfItsName)
{
    CIni document;
    ASSERT_TRUE(parseText(document, "[A]\nx = 1\n[B]\ny = 2\n[A]\nz = 3\n"));
    CIniSection* first = document.sectionAt(0);
    CIniSection* third = document.sectionAt(2);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(document.findSection("A"), first);
        EXPECT_EQ(document.findSection("B"), document.sectionAt(1));
    }
    ASSERT_NE(document.addSection("C", 1), nullptr);
    EXPECT_EQ(document.findSection("A"), first);
    EXPECT_TRUE(document.removeSection("A"));
    EXPECT_EQ(document.findSection("A"), third);
    EXPECT_EQ(document.findSection("C"), document.sectionAt(2));
    document.clear();
    EXPECT_EQ(document.findSection("A"), nullptr);
}

// Keys read by the document keep their names and texts in the document's own copy of the
// text: the caller's text stays as it was and may go away, "name=value" without blanks keeps
// both parts, and a value set again over a read one never spills into the next line.
TEST(IniParse, KeysOutliveTheCallersText)
{
    const std::string original = "[A]\r\nx=\"a\\\\b\"\r\nname=\"" SO "\\\"q\\\"\"\r\nn=-7\r\nlist = 1, 2\r\nlast = \"z\"\r\n\r\n";
    std::string text = original;
    CIni document;
    ASSERT_TRUE(document.parse(text.c_str(), static_cast<int32_t>(text.size()) + 1));
    EXPECT_EQ(text, original);
    text.assign(text.size(), '#');

    CIniSection* section = document.findSection("A");
    ASSERT_NE(section, nullptr);
    char buffer[64];
    ASSERT_NE(section->findKey("x"), nullptr);
    EXPECT_TRUE(section->findKey("x")->getString(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "a\\b");
    ASSERT_NE(section->findKey("name"), nullptr);
    EXPECT_TRUE(section->findKey("name")->getString(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, SO "\"q\"");
    EXPECT_EQ(intOf(document, "A", "n"), -7);
    EXPECT_EQ(std::string(section->keyAt(0)->name()), "x");
    EXPECT_EQ(section->keyAt(0)->hash(), nameHash("x", 1));

    // The same length as the read text fits in place; a longer one moves elsewhere.
    CIniKey* x = section->findKey("x");
    ASSERT_TRUE(x->setValue("cd\0", 4, IniString));
    CIniKey* name = section->findKey("name");
    const std::string longer(200, 'w');
    ASSERT_TRUE(name->setValue(longer.c_str(), static_cast<int32_t>(longer.size()) + 1, IniString));
    EXPECT_EQ(renderDocument(document),
              "[A]\r\nx = \"cd\"\r\nname = \"" + longer + "\"\r\nn = -7\r\nlist = 1, 2\r\nlast = \"z\"\r\n\r\n");
}

// Loading the same file into two documents and clearing one leaves the other whole.
TEST(IniParse, DocumentsKeepTheirOwnText)
{
    const std::string text = "[A]\r\nkey = \"value\"\r\n\r\n";
    CIni first;
    CIni second;
    ASSERT_TRUE(parseText(first, text));
    ASSERT_TRUE(parseText(second, text));
    first.clear();
    ASSERT_TRUE(parseText(first, "[B]\r\nother = 1\r\n\r\n"));
    EXPECT_EQ(renderDocument(second), text);
    EXPECT_EQ(renderDocument(first), "[B]\r\nother = 1\r\n\r\n");
}

TEST(IniParse, FirstLookupOfARepeatedKeyStartsFromTheMiddle)
{
    // Eight keys put the middle node at position 4. Without a cursor the search compares
    // the middle's name first and walks towards where the name would lie in sorted order,
    // around the ring back to the middle; the first key of that name met is the one used.
    struct Case {
        const char* what;
        const char* keys;
        int32_t found;
    } cases[] = {
        {"middle greater: backward walk meets the later one", "Dup = 1\nb = 0\nDup = 2\nc = 0\nm = 0\nx = 0\ny = 0\nz = 0\n", 2},
        {"middle smaller: forward walk wraps to the first", "Dup = 1\nA1 = 0\nA2 = 0\nDup = 2\nB = 0\nE = 0\nF = 0\nG = 0\n", 1},
        {"the middle itself", "Dup = 1\nb = 0\nc = 0\nd = 0\nDup = 2\nx = 0\ny = 0\nz = 0\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CIni document;
        ASSERT_TRUE(parseText(document, std::string("[S]\n") + c.keys));
        CIniSection* section = document.findSection("S");
        ASSERT_NE(section, nullptr);
        ASSERT_EQ(section->keyCount(), 8);
        int32_t value = -1;
        CIniKey* key = section->findKey("Dup");
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->getInt(&value));
        EXPECT_EQ(value, c.found);
        // The found key is now the cursor: asking again gives the same one.
        ASSERT_TRUE(section->findKey("Dup")->getInt(&value));
        EXPECT_EQ(value, c.found);
    }
}
