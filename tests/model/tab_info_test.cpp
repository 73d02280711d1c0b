/*
 * Saves tab names and per-slot records to the TabInfo section of the settings and loads them back.
 * Names come from a MemoryTabList and the other fields from the global TabRecords; loading appends
 * tabs to a list and fills the records by slot. Most tests pass the document through its text
 * form, so quoting, number encoding and length limits take part. Records, background hooks and
 * document are global, which is why the fixture clears them before and after each test.
 */
#include "model/tab_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/item_test_support.h"
#include "model/tab_record.h"
#include "settings/ini.h"

namespace {

class TabInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(TabRecords, 0, sizeof TabRecords);
        TabBackgrounds = {};
        clearSettingsDocument();
    }
    void TearDown() override
    {
        std::memset(TabRecords, 0, sizeof TabRecords);
        TabBackgrounds = {};
        clearSettingsDocument();
    }
};

// Every saved field with a value that differs from its default.
void setEveryField(TabRecord& r, int32_t seed)
{
    r.TabAttribute = 1;
    r.TabSyncUseDefault = 1;
    // The bytes 95 5C form one double-byte character whose second byte equals a backslash.
    // Escaping that works byte by byte would damage the path.
    std::snprintf(r.Sync.TabSyncDirPath, sizeof r.Sync.TabSyncDirPath, "C:\\\x95\x5c\\sync %d", static_cast<int>(seed));
    // The seed makes the slots differ, -2 in slot 0 and -3 in slot 1, so fields loaded into the
    // wrong slot are noticed.
    r.Sync.TabSyncDirDeep = -2 - seed;
    // This value and the next carry quotes, a backslash and a tab, characters that the text form
    // must bring back unchanged.
    std::strcpy(r.Sync.TabSyncExtension, "txt;\"q\";");
    std::strcpy(r.Sync.TabSyncFilter, "a\\b\tc");
    r.Sync.TabSyncFilterMode = 1;
    r.Draw.TabDrawUseColor = 4;
    r.Draw.TabColorNormal = 0xFFFFFFFFu;
    r.Draw.TabColorGradientStart = 0x80000000u;
    r.Draw.TabColorGradientCenter = 0x123456u + static_cast<uint32_t>(seed);
    r.Draw.TabColorGradientEnd = 1;
    r.Draw.TabGradDrawHeight = 0;
    r.Draw.TabSelectColorNormal = 2;
    r.Draw.TabSelectColorGradientStart = 3;
    r.Draw.TabSelectColorGradientCenter = 4;
    r.Draw.TabSelectColorGradientEnd = 5;
    r.Draw.TabSelectGradDrawHeight = 1;
    r.Draw.TabSelectUseColor = 200;
    r.Draw.TabSelectUseAlpha = 0;
    r.Draw.TabSelectDrawColor = 0;
    r.Draw.TabGridColor = 6;
    r.Draw.TabGridType = 4;
    r.Draw.TabDrawGridLine = 0;
    r.Draw.TabUseBitmap = 1;
    r.Draw.TabUseBitmapAlpha = 1;
    r.Draw.TabUseBitmapRgn = 1;
    r.Draw.TabBitmapOffsetX = -7;
    r.Draw.TabBitmapOffsetY = 9;
    std::strcpy(r.Draw.TabBitmapPath, "C:\\pictures\\back.bmp");
    std::strcpy(r.Draw.TabBitmapRelative, "..\\pictures\\back.bmp");
}

TEST_F(TabInfoTest, WritesEveryKeyInOrder)
{
    MemoryTabList tabs;
    tabs.appendTab("Tools", 0);
    saveTabInfoTo(tabs);
    CIniSection* section = SettingsDocument.findSection("TabInfo");
    ASSERT_NE(section, nullptr);
    std::vector<std::string> names;
    for (int32_t i = 0; i < section->keyCount(); ++i) {
        names.push_back(section->keyAt(i)->name());
    }
    std::vector<std::string> expected = {
        "TabCount", "TabName_0", "TabAttribute_0", "TabSyncUseDefault_0", "TabSyncDirPath_0",
        "TabSyncDirDeep_0", "TabSyncExtension_0", "TabSyncFilter_0", "TabSyncFilterMode_0",
        "TabDrawUseColor_0", "TabColorNormal_0", "TabColorGradientStart_0", "TabColorGradientCenter_0",
        "TabColorGradientEnd_0", "TabGradDrawHeight_0", "TabDrawGridLine_0", "TabGridColor_0",
        "TabGridType_0", "TabSelectColorNormal_0", "TabSelectColorGradientStart_0",
        "TabSelectColorGradientCenter_0", "TabSelectColorGradientEnd_0", "TabSelectUseAlpha_0",
        "TabSelectUseColor_0", "TabSelectDrawColor_0", "TabUseBitmap_0", "TabUseBitmapAlpha_0",
        "TabUseBitmapRgn_0", "TabBitmapOffsetX_0", "TabBitmapOffsetY_0", "TabBitmapPath_0",
        "TabBitmapRelative_0"};
    // The vectors compare position by position, so a moved key fails just as a missing one does.
    EXPECT_EQ(names, expected);
    std::string text = renderSettings();
    EXPECT_NE(text.find("TabName_0 = \"Tools\"\r\n"), std::string::npos);
    // 7829367 is the default colour 0x777777 in decimal.
    EXPECT_NE(text.find("TabColorNormal_0 = 7829367\r\n"), std::string::npos);
    // An empty text is written with nothing after the equals sign, not as a pair of quotes.
    EXPECT_NE(text.find("TabSyncDirPath_0 = \r\n"), std::string::npos);
}

TEST_F(TabInfoTest, EveryKeyRoundTrips)
{
    MemoryTabList tabs;
    tabs.appendTab("Tools", 1);
    tabs.appendTab("\x83\x5c\x83\x74\x83\x67", 0);
    setEveryField(TabRecords[0], 0);
    setEveryField(TabRecords[1], 1);
    TabRecords[1].TabAttribute = 0;
    std::memset(TabRecords[1].Sync.TabSyncExtension, 0, TabTextCapacity);  // an empty list stays empty
    // Copied before saving, since the live records are wiped before the load and then serve as its
    // target.
    TabRecord saved[2] = {TabRecords[0], TabRecords[1]};
    saveTabInfoTo(tabs);
    std::string text = renderSettings();
    // Colours are unsigned in the record but written as signed numbers, so 0xFFFFFFFF appears as
    // -1.
    EXPECT_NE(text.find("TabColorNormal_0 = -1\r\n"), std::string::npos);
    parseSettings(text);

    // After this, a field can match its saved copy only if the value came from the text.
    std::memset(TabRecords, 0, sizeof TabRecords);
    MemoryTabList loaded;
    EXPECT_EQ(loadTabInfoFrom(loaded), 2);
    ASSERT_EQ(loaded.tabCount(), 2);
    char name[TabNameCapacity];
    loaded.tabName(1, name);
    EXPECT_STREQ(name, "\x83\x5c\x83\x74\x83\x67");
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(TabRecords[slot].TabAttribute, saved[slot].TabAttribute);
        EXPECT_EQ(TabRecords[slot].TabSyncUseDefault, saved[slot].TabSyncUseDefault);
        // The comparison includes the bytes behind each text's terminator, so loading must leave
        // them zero as they were in the saved copy. The Background pointer lies outside both
        // blocks and is not compared.
        EXPECT_EQ(std::memcmp(&TabRecords[slot].Sync, &saved[slot].Sync, sizeof saved[slot].Sync), 0) << slot;
        EXPECT_EQ(std::memcmp(&TabRecords[slot].Draw, &saved[slot].Draw, sizeof saved[slot].Draw), 0) << slot;
    }
}

TEST_F(TabInfoTest, SelectionBytesAbove255KeepOnlyTheirLowByte)
{
    MemoryTabList tabs;
    tabs.appendTab("T", 0);
    TabRecords[0].Draw.TabSelectUseAlpha = 300;
    TabRecords[0].Draw.TabSelectDrawColor = 511;
    saveTabInfoTo(tabs);
    parseSettings(renderSettings());
    MemoryTabList loaded;
    loadTabInfoFrom(loaded);
    // 300 is 0x12C, whose low byte 0x2C is 44; 511 is 0x1FF, whose low byte is 255.
    EXPECT_EQ(TabRecords[0].Draw.TabSelectUseAlpha, 44);
    EXPECT_EQ(TabRecords[0].Draw.TabSelectDrawColor, 255);

    // Written by hand with four bytes, they are taken whole.
    parseSettings("[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"T\"\r\nTabSelectUseAlpha_0 = 300\r\n\r\n");
    MemoryTabList again;
    loadTabInfoFrom(again);
    EXPECT_EQ(TabRecords[0].Draw.TabSelectUseAlpha, 300);
}

TEST_F(TabInfoTest, DamagedCountsAndNames)
{
    // The count exceeds the 30 slots, so the names n0 to n29 load and the remaining fifteen are
    // left out.
    std::string text = "[TabInfo]\r\nTabCount = 45\r\n";
    for (int i = 0; i < 45; ++i) {
        text += "TabName_" + std::to_string(i) + " = \"n" + std::to_string(i) + "\"\r\n";
    }
    text += "TabName_1 = \"" + std::string(31, 'x') + "\"\r\n";  // not found: the first one wins
    text += "TabColorNormal_2 = \"abcdefgh\"\r\n";                // too long for an integer
    text += "TabGridType_2 = 70000\r\n";
    parseSettings(text + "\r\n");
    MemoryTabList tabs;
    EXPECT_EQ(loadTabInfoFrom(tabs), 30);
    EXPECT_EQ(tabs.tabCount(), 30);
    char name[TabNameCapacity];
    tabs.tabName(29, name);
    EXPECT_STREQ(name, "n29");
    // The unusable value leaves the default colour in place.
    EXPECT_EQ(TabRecords[2].Draw.TabColorNormal, 0x777777u);
    // 70000 is 0x11170, so the low byte 0x70, or 112, is kept.
    EXPECT_EQ(TabRecords[2].Draw.TabGridType, 70000 & 0xFF);

    // Each case gives the settings text, the number of tabs expected and the name of the first one
    // loaded. A valid count creates its tabs even where a name is absent, not a text, or longer
    // than 30 characters; such a tab gets an empty name. A damaged count is replaced by a search
    // for names, so -5 with names at 0 and 2 loads two tabs.
    struct Case {
        const char* text;
        int32_t tabs;
        const char* firstName;
    } cases[] = {
        {"[TabInfo]\r\nTabName_0 = \"x\"\r\n\r\n", 0, ""},
        {"[TabInfo]\r\nTabCount = -3\r\n\r\n", 0, ""},
        {"[Other]\r\nTabCount = 2\r\n\r\n", 0, ""},
        {"[TabInfo]\r\nTabCount = 1\r\n\r\n", 1, ""},
        {"[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"\x95\x5c\x95\x5c\"\r\n\r\n", 1, "\x95\x5c\x95\x5c"},
        {"[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"123456789012345678901234567890\"\r\n\r\n", 1,
         "123456789012345678901234567890"},
        {"[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"1234567890123456789012345678901\"\r\n\r\n", 1, ""},
        {"[TabInfo]\r\nTabCount = 1\r\nTabName_0 = 12\r\n\r\n", 1, ""},
        // A damaged count loads the positions that hold a name, and makes up none.
        {"[TabInfo]\r\nTabCount = -5\r\nTabName_0 = \"a\"\r\nTabName_2 = \"c\"\r\n\r\n", 2, "a"},
        {"[TabInfo]\r\nTabCount = 1000\r\nTabName_1 = \"b\"\r\nTabName_2 = \"c\"\r\nTabName_3 = \"d\"\r\n\r\n", 3, "b"},
        {"[TabInfo]\r\nTabCount = \"2\"\r\nTabName_0 = \"a\"\r\n\r\n", 1, "a"},
        // The tab strip cannot keep a lead byte without its second byte.
        {"[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"T2\x81\"\r\n\r\n", 1, "T2"},
    };
    for (const Case& c : cases) {
        parseSettings(c.text);
        MemoryTabList list;
        // A fresh list is used for each text, because loading appends to the list it is given.
        EXPECT_EQ(loadTabInfoFrom(list), c.tabs) << c.text;
        if (c.tabs > 0) {
            list.tabName(0, name);
            EXPECT_STREQ(name, c.firstName) << c.text;
            EXPECT_EQ(TabRecords[0].Draw.TabDrawUseColor, 3);  // missing keys keep the defaults
        }
    }
}

TEST_F(TabInfoTest, StoredNamesAreKeptForFindingTheEntries)
{
    parseSettings("[TabInfo]\r\nTabCount = 2\r\nTabName_0 = \"T2\x81\"\r\nTabName_1 = \"Plain\"\r\n\r\n");
    MemoryTabList tabs;
    ASSERT_EQ(loadTabInfoFrom(tabs), 2);
    // The list holds the shortened name T2, while the stored name keeps the stray lead byte as the
    // settings had it. An unused slot gives an empty text and a slot out of range gives null.
    EXPECT_STREQ(storedTabName(0), "T2\x81");
    EXPECT_STREQ(storedTabName(1), "Plain");
    EXPECT_STREQ(storedTabName(2), "");
    EXPECT_EQ(storedTabName(30), nullptr);
}

// Lies outside the test because the load hook captures nothing and still has to record its calls.
std::vector<int32_t> loadedSlots;

TEST_F(TabInfoTest, LoadingRecreatesHoldersAndLoadsEachBitmap)
{
    // Only the addresses of these bytes serve as holders. The index wraps after 30 because the
    // second load asks for 30 more.
    static char store[TabSlotCount];
    static int created;
    created = 0;
    loadedSlots.clear();
    TabBackgrounds.create = []() -> CBitmapRgnDC* {
        return reinterpret_cast<CBitmapRgnDC*>(&store[created++ % TabSlotCount]);
    };
    TabBackgrounds.destroy = [](CBitmapRgnDC*) {};
    TabBackgrounds.load = [](CBitmapRgnDC*, int32_t slot, const char* path, const char*, int32_t region) {
        // Packs slot and region flag into one number: slot 1 with region 1 gives 11, and slot 0
        // without a region gives 0.
        loadedSlots.push_back(slot * 10 + region);
        EXPECT_STREQ(path, slot == 1 ? "C:\\b.bmp" : "");
    };
    // Backslashes are doubled in the settings text, so the file form C:\\b.bmp is read as
    // C:\b.bmp.
    parseSettings("[TabInfo]\r\nTabCount = 2\r\nTabName_0 = \"a\"\r\nTabName_1 = \"b\"\r\n"
                  "TabBitmapPath_1 = \"C:\\\\b.bmp\"\r\nTabUseBitmapRgn_1 = 1\r\n\r\n");
    MemoryTabList tabs;
    loadTabInfoFrom(tabs);
    // Holders are made for the full 30 slots, although load runs only for the two tabs in the
    // settings.
    EXPECT_EQ(created, 30);
    EXPECT_EQ(loadedSlots, (std::vector<int32_t>{0, 11}));
    MemoryTabList again;
    loadTabInfoFrom(again);
    EXPECT_EQ(created, 60);
    // Must run while the hooks are still installed, as TearDown wipes the records and hooks
    // without destroying holders.
    deleteTabBackgrounds();
}

}  // namespace
