#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ini_test_support.h"
#include "settings/ini.h"

namespace {

bool parseKeyLine(CIniKey& key, const std::string& line)
{
    return key.parseLine(line.data(), static_cast<int32_t>(line.size()));
}

std::vector<int32_t> elements(const CIniKey& key)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < key.count(); ++i) {
        int32_t v = 0;
        EXPECT_TRUE(key.getElement(i, &v));
        out.push_back(v);
    }
    return out;
}

}  // namespace

TEST(IniKey, NameHashFoldsSignedBytes)
{
    EXPECT_EQ(nameHash("A", 1), 0xFFFFFF7Du);
    EXPECT_EQ(nameHash("AB", 2), 0x00000292u);
    EXPECT_EQ(nameHash(HYOU, 2), 0x72A00000u);  // bytes above 0x7F count as negative
    EXPECT_EQ(nameHash("", 0), 0u);
    CIniKey key;
    ASSERT_TRUE(key.set("Tools_FilePath_3", 16, nullptr, 0, IniNone));
    EXPECT_EQ(key.hash(), 0x77FED548u);
}

TEST(IniKey, SpacingVariantsOfOneLineGiveTheSameInteger)
{
    for (const char* line : {"Alpha=12", "Alpha   =    12", "  \t Alpha = 12", "Alpha = 12\r", "Alpha\t= 12"}) {
        SCOPED_TRACE(line);
        CIniKey key;
        ASSERT_TRUE(parseKeyLine(key, line));
        EXPECT_STREQ(key.name(), "Alpha");
        EXPECT_EQ(key.nameLength(), 5);
        EXPECT_EQ(key.type(), IniInt);
        EXPECT_EQ(key.count(), 1);
        EXPECT_EQ(key.size(), 4);
        int32_t v = 0;
        EXPECT_TRUE(key.getInt(&v));
        EXPECT_EQ(v, 12);
    }
}

TEST(IniKey, IntegersAndArrays)
{
    struct Case {
        const char* line;
        IniValueType type;
        std::vector<int32_t> values;
    } cases[] = {
        {"K = -12", IniInt, {-12}},
        {"K = 0", IniInt, {0}},
        {"K = 2147483647", IniInt, {INT32_MAX}},
        {"K = -2147483648", IniInt, {INT32_MIN}},  // what save writes for the smallest value
        {"K = 99999999999", IniInt, {INT32_MAX}},
        {"K = -99999999999", IniInt, {INT32_MIN}},
        {"K = 12abc", IniInt, {12}},
        {"K = x5", IniInt, {0}},  // a digit makes it a number; the text before it reads as 0
        {"K = 1, -2,, 4", IniIntArray, {1, -2, 0, 4}},
        {"K = 1,2,3", IniIntArray, {1, 2, 3}},
        {"K = 7,", IniIntArray, {7, 0}},
        {"K = ,1,2", IniIntArray, {1, 2}},  // a comma before the first number is no element
        {"K = 5, 99999999999, -99999999999", IniIntArray, {5, INT32_MAX, INT32_MIN}},
        {"K = 1 2, 3", IniIntArray, {1, 2}},  // one element per run of digits, at most count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIniKey key;
        ASSERT_TRUE(parseKeyLine(key, c.line));
        EXPECT_EQ(key.type(), c.type);
        EXPECT_EQ(key.size(), 4 * static_cast<int32_t>(c.values.size()));
        EXPECT_EQ(elements(key), c.values);
    }
}

TEST(IniKey, LinesThatAreNoKeys)
{
    struct Case {
        const char* line;
        bool parses;
    } cases[] = {
        {"K =", false},         // nothing after the equals sign
        {"K =    ", false},
        {"K", false},
        {"; comment", false},
        {"; comment = 1", true},  // a semicolon is an ordinary name byte
        {"   \t ", false},
        {"= 5", false},  // no name
        {"K =\r", true},  // carriage return: a key without value
        {"K = abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIniKey key;
        EXPECT_EQ(parseKeyLine(key, c.line), c.parses);
        if (!c.parses) {
            EXPECT_EQ(key.nameLength(), 0);  // a refused line leaves no name to be found
            EXPECT_EQ(key.type(), IniNone);
        }
    }
    CIniKey key;
    ASSERT_TRUE(parseKeyLine(key, "K =\r"));
    EXPECT_EQ(key.type(), IniNone);
    EXPECT_FALSE(key.hasValue());
    ASSERT_TRUE(parseKeyLine(key, "K = abc"));
    EXPECT_EQ(key.type(), IniNone);
}

TEST(IniKey, NameLimits)
{
    std::string name127(127, 'n');
    std::string name128(128, 'n');
    CIniKey key;
    EXPECT_TRUE(parseKeyLine(key, name127 + " = 1"));
    EXPECT_EQ(key.nameLength(), 127);
    EXPECT_FALSE(parseKeyLine(key, name128 + " = 1"));
    EXPECT_TRUE(key.set(name127.data(), 127, nullptr, 0, IniNone));
    EXPECT_FALSE(key.set(name128.data(), 128, nullptr, 0, IniNone));
    EXPECT_FALSE(key.set("", 0, nullptr, 0, IniNone));
    EXPECT_FALSE(key.set(nullptr, 3, nullptr, 0, IniNone));
}

TEST(IniKey, StringsDecode)
{
    struct Case {
        const char* line;
        std::string text;
    } cases[] = {
        {"K = \"plain\"", "plain"},
        {"K = \"a\\\"b\\\\c\\td\\ne\\rf\"", "a\"b\\c\td\ne\rf"},
        {"K = \"ends in \\\\\"", "ends in \\"},
        {"K = \"quote at the end\\\"\"", "quote at the end\""},
        {"K = \"unclosed", "unclosed"},
        {"K = \"unclosed\\\"", "unclosed\""},  // the only quote at the end is escaped
        {"K = \"lone \\", "lone \\"},
        {"K = \"\\q\"", "\\"},  // an unknown escape keeps the backslash, drops the byte
        {"K = \"\"", ""},
        {"K = \"crlf\"\r", "crlf"},
        {"K = \"D:\\\\" ICHIRAN HYOU "\"", "D:\\" ICHIRAN HYOU},
        {"K = \"" SO NOU JUU "\"", SO NOU JUU},
        {"K = \"\x81\x22x\"", "\x81\x22x"},  // a second byte of 0x22 is no quote
        {"K = \"pair " HYOU "\\\\\"", "pair " HYOU "\\"},
        {"K = \"lone lead \x95\"", "lone lead \x95"},
        {"K = \"half \xb1\\\\\"", "half \xb1\\"},  // half-width katakana is one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIniKey key;
        ASSERT_TRUE(parseKeyLine(key, c.line));
        ASSERT_EQ(key.type(), IniString);
        EXPECT_EQ(key.size(), static_cast<int32_t>(c.text.size()) + 1);
        EXPECT_EQ(valueBytes(key), c.text + std::string(1, '\0'));
    }
}

TEST(IniKey, ValuesAreWrittenByType)
{
    struct Case {
        const char* name;
        std::string bytes;
        IniValueType type;
        const char* line;
    } cases[] = {
        {"I", std::string("\xf4\xff\xff\xff", 4), IniInt, "I = -12\r\n"},
        {"B", std::string("\xc8", 1), IniByte, "B = 200\r\n"},
        {"A", std::string("\x01\0\0\0\xfe\xff\xff\xff\0\0\0\0\x04\0\0\0", 16), IniIntArray, "A = 1, -2, 0, 4\r\n"},
        {"S", "a\"b\\c\td\ne\rf", IniString, "S = \"a\\\"b\\\\c\\td\\ne\\rf\"\r\n"},
        {"T", std::string("tab\0\0\0", 6), IniString, "T = \"tab\"\r\n"},
        {"P", "D:\\" ICHIRAN HYOU, IniString, "P = \"D:\\\\" ICHIRAN HYOU "\"\r\n"},
        {"Q", "\x81\x22", IniString, "Q = \"\x81\x22\"\r\n"},
        // A lead byte at the end of the text is not paired with the zero padding.
        {"Z", std::string("a\x95\0\0", 4), IniString, "Z = \"a\x95\"\r\n"},
        {"N", "", IniNone, "N = \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIniKey key;
        ASSERT_TRUE(key.set(c.name, 1, c.bytes.data(), static_cast<int32_t>(c.bytes.size()), c.type));
        EXPECT_EQ(renderKey(key), c.line);
    }
}

TEST(IniKey, WrittenStringsReadBackUnchanged)
{
    const std::string texts[] = {
        "a\"b\\c\td\ne\rf", "ends in \\", "\\", "\"", "D:\\" ICHIRAN HYOU, HYOU "\\" SO "\"" NOU, "\x81\x22", "x\x95",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        CIniKey written;
        ASSERT_TRUE(written.set("K", 1, text.data(), static_cast<int32_t>(text.size()), IniString));
        std::string line = renderKey(written);
        ASSERT_GE(line.size(), 2u);
        line.resize(line.size() - 1);  // without the line feed, as the parser hands it on
        CIniKey read;
        ASSERT_TRUE(parseKeyLine(read, line));
        EXPECT_EQ(valueBytes(read), text + std::string(1, '\0'));
    }
}

TEST(IniKey, SetValueRules)
{
    CIniKey key;
    int32_t v = 7;
    EXPECT_TRUE(key.set("K", 1, &v, 0, IniInt));  // size 0: no value
    EXPECT_EQ(key.type(), IniNone);
    EXPECT_TRUE(key.set("K", 1, &v, 4, IniNone));
    EXPECT_FALSE(key.hasValue());
    EXPECT_FALSE(key.set("K", 1, &v, 4, static_cast<IniValueType>(7)));
    EXPECT_FALSE(key.setValue(nullptr, 4, IniInt));
    EXPECT_FALSE(key.setValue(&v, -1, IniInt));
    const int32_t array[3] = {1, 2, 3};
    ASSERT_TRUE(key.set("K", 1, array, sizeof array, IniIntArray));
    EXPECT_EQ(key.count(), 3);
    EXPECT_EQ(key.size(), 12);
    ASSERT_TRUE(key.setValue("hello", 5, IniString));  // reuses the bigger buffer
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(valueBytes(key), "hello");
    char text[8];
    EXPECT_TRUE(key.getString(text, sizeof text));
    EXPECT_STREQ(text, "hello");
    EXPECT_FALSE(key.getString(text, 5));  // no room for the terminator
    EXPECT_STREQ(text, "");
    int32_t out = 0;
    EXPECT_FALSE(key.getInt(&out));
}

TEST(IniKey, CopyIsDeep)
{
    CIniKey original;
    ASSERT_TRUE(original.set("Path", 4, "C:\\x", 4, IniString));
    CIniKey copy;
    copy.copyFrom(original);
    ASSERT_TRUE(original.setValue("D:\\y", 4, IniString));
    EXPECT_STREQ(copy.name(), "Path");
    EXPECT_EQ(copy.hash(), original.hash());
    EXPECT_EQ(valueBytes(copy), "C:\\x");
    EXPECT_TRUE(copy.nameEquals("Path", 4));
    EXPECT_FALSE(copy.nameEquals("Pat", 3));
}

namespace {

bool startsPair(unsigned char c) { return (c >= 0x81 && c <= 0xA0) || c >= 0xE0; }

// The writing rule spelled out byte by byte: escapes, zero bytes dropped, a lead byte
// (0x81..0xA0, 0xE0..0xFF) written together with a non-zero byte after it, except a line
// feed: that lead byte is left out and the line feed escaped.
std::string referenceEscape(const std::string& bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (startsPair(c) && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        switch (c) {
        case 0: break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            out += static_cast<char>(c);
            if (startsPair(c) && i + 1 < bytes.size() && bytes[i + 1] != 0)
                out += bytes[++i];
        }
    }
    return out;
}

}  // namespace

TEST(IniKey, WritingAgreesWithTheByteRuleAndReadsBack)
{
    // Bytes drawn mostly from the ones the rules care about.
    const unsigned char alphabet[] = {0, '\t', '\n', '\r', '"', '\\', 'a', ' ', 0x5C, 0x22, 0x81, 0x95,
                                      0x97, 0xA0, 0xA1, 0xB1, 0xDF, 0xE0, 0xFC, 0x40, 0x7F, 0x80, 0x01, 0x0D};
    std::mt19937 random(3);
    // What must read back, written to a real file as one section and read again: reading a
    // file splits it at line ends, which a single parsed line never shows.
    CIni written;
    CIniSection* section = written.addSection("S", 1);
    ASSERT_NE(section, nullptr);
    std::vector<std::string> expected;
    for (int n = 0; n < 3000; ++n) {
        std::string bytes(random() % 40, '\0');
        for (char& c : bytes)
            c = static_cast<char>(alphabet[random() % sizeof alphabet]);
        if (n % 2)  // half of them as a text buffer: the text, then zero padding
            bytes = bytes.substr(0, bytes.find('\0')) + std::string(random() % 4, '\0');
        CIniKey key;
        ASSERT_TRUE(key.set("K", 1, bytes.data(), static_cast<int32_t>(bytes.size()), IniString));
        const std::string line = renderKey(key);
        ASSERT_EQ(line, bytes.empty() ? "K = \r\n" : "K = \"" + referenceEscape(bytes) + "\"\r\n");
        // A text with its zero padding reads back as the text. (A zero inside a text is lost,
        // and may change how the bytes around it pair.)
        const std::string text = bytes.substr(0, bytes.find('\0'));
        if (text.empty() || bytes.find_first_not_of('\0', text.size()) != std::string::npos)
            continue;
        // A lead byte before a line feed is no character and is the one byte not kept.
        std::string kept;
        for (size_t i = 0; i < text.size(); ++i) {
            if (startsPair(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
                if (text[i + 1] != '\n')
                    kept += text.substr(i, 2);
                else
                    kept += '\n';
                ++i;
            } else {
                kept += text[i];
            }
        }
        const std::string name = "K" + std::to_string(expected.size());
        CIniKey* stored = section->addKey();
        ASSERT_NE(stored, nullptr);
        ASSERT_TRUE(stored->set(name.c_str(), static_cast<int32_t>(name.size()), text.data(),
                                static_cast<int32_t>(text.size()), IniString));
        section->countKey();
        expected.push_back(kept);
    }
    ASSERT_GT(expected.size(), 1000u);
    const char* path = "ini_key_bytes.ini";
    ASSERT_TRUE(written.save(path));
    CIni read;
    ASSERT_TRUE(read.load(path));
    std::remove(path);
    CIniSection* back = read.findSection("S");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->keyCount(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const CIniKey* key = back->keyAt(static_cast<int32_t>(i));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(std::string(key->name()), "K" + std::to_string(i));
        EXPECT_EQ(valueBytes(*key), expected[i] + std::string(1, '\0')) << i;
    }
}

TEST(IniKey, LeadByteBeforeALineFeedKeepsTheValueOnItsLine)
{
    // "T" 0x81 LF "x": the line feed is escaped, so the rest of the value is not cut off
    // into a stray line; 0x81 before CR pairs with it and reads back as it is.
    const std::string withFeed = "T\x81\nx";
    const std::string withReturn = "T\x81\rx";
    CIniKey feed;
    ASSERT_TRUE(feed.set("K", 1, withFeed.data(), static_cast<int32_t>(withFeed.size()), IniString));
    EXPECT_EQ(renderKey(feed), "K = \"T\\nx\"\r\n");
    CIniKey back;
    ASSERT_TRUE(parseKeyLine(back, "K = \"T\\nx\"\r"));
    EXPECT_EQ(valueBytes(back), std::string("T\nx") + std::string(1, '\0'));
    CIniKey ret;
    ASSERT_TRUE(ret.set("K", 1, withReturn.data(), static_cast<int32_t>(withReturn.size()), IniString));
    const std::string line = renderKey(ret);
    CIniKey again;
    ASSERT_TRUE(parseKeyLine(again, line.substr(0, line.size() - 1)));
    EXPECT_EQ(valueBytes(again), withReturn + std::string(1, '\0'));
}
