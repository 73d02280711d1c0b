/*
 * Drives the two binding tables in both directions: text is parsed and loaded into the global
 * records InfoSettings and HotKeySettings, and the records are saved back to text and compared.
 * Both directions pass through the one shared SettingsDocument, which the fixture's load and save
 * clear before and after use, so only the records carry state from a load to a later save. The
 * records are global too, so set-up and tear-down put them back to their defaults. Tests that pick
 * a row by number, such as InfoBindings[37], depend on the table order that the expected save text
 * spells out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ini_test_support.h"
#include "settings/settings_tables.h"

namespace {

class SettingBindings : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearSettingsDocument();
        setInfoDefaults();
        clearHotKeySettings();
    }
    void TearDown() override
    {
        clearSettingsDocument();
        setInfoDefaults();
        clearHotKeySettings();
    }

    // Does not reset the records first: a field whose key is absent or refused keeps what it held
    // before the call. Tests that load twice build on this, and those that need a fresh start call
    // setInfoDefaults or clearHotKeySettings themselves.
    static void load(const std::string& text)
    {
        clearSettingsDocument();
        ASSERT_TRUE(parseText(SettingsDocument, text));
        loadBindings(InfoBindings, InfoBindingCount);
        loadBindings(HotKeyBindings, HotKeyBindingCount);
        clearSettingsDocument();
    }

    // Starts from an empty document, so the text holds just the keys the tables write, [Info]
    // before [HotKey]. The counts must match because a row that could not be written would
    // otherwise be missing from the text unnoticed.
    static std::string save()
    {
        clearSettingsDocument();
        EXPECT_EQ(saveBindings(InfoBindings, InfoBindingCount), InfoBindingCount);
        EXPECT_EQ(saveBindings(HotKeyBindings, HotKeyBindingCount), HotKeyBindingCount);
        std::string text = renderDocument(SettingsDocument);
        clearSettingsDocument();
        return text;
    }
};

// Compares whole records, so fields a test does not name count too, as do the bytes behind the
// terminator of a text.
bool sameBytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// What a save of the defaults writes, in table order.
const char* const DefaultInfoSection =
    "[Info]\r\n"
    "VersionMajor = 1\r\nVersionMiner = 5\r\nMoveDraw = 0\r\nAlpha = 255\r\nSort = 3\r\nDefaultTab = \"\"\r\n"
    "DefaultScrollPos = 0\r\nDefaultCursorPos = 0\r\nStyle = 0\r\nMainHotKey = 0\r\nMainWindowAutoHide = 0\r\n"
    "StatusBarBottom = 1\r\nStatusBarShow = 1\r\nLayerShow = 1\r\n"
    "MainWindowPosX_0 = 0\r\nMainWindowPosY_0 = 0\r\nMainWindowPosX_1 = 0\r\nMainWindowPosY_1 = 0\r\n"
    "MainWindowPosX_2 = 0\r\nMainWindowPosY_2 = 0\r\nMainWindowPosX_3 = 0\r\nMainWindowPosY_3 = 0\r\n"
    "MainWindowPosX_4 = 0\r\nMainWindowPosY_4 = 0\r\nMainWindowPosX_5 = 0\r\nMainWindowPosY_5 = 0\r\n"
    "ButtonWidth_1 = 0\r\nButtonHeight_1 = 0\r\nButtonWidth_2 = 0\r\nButtonHeight_2 = 0\r\n"
    "ButtonWidth_3 = 0\r\nButtonHeight_3 = 0\r\nButtonWidth_4 = 0\r\nButtonHeight_4 = 0\r\n"
    "ButtonWidth_5 = 0\r\nButtonHeight_5 = 0\r\n"
    "Tooltip = 1\r\nTopMost = 0\r\nMoveLock = 0\r\nSizeLock = 0\r\nAddFileLimit = 0\r\nAddFileLimitCount = 255\r\n"
    "AutoHide = 0\r\nAutoHideTimer = 0\r\nFileCheck = 0\r\nDeadLink = 0\r\nDeleteCheck = 1\r\nAddMultiFile = 1\r\n"
    "ShortcutFull = 1\r\nNotDriveRelative = 0\r\nFilterFile = 0\r\nFilterDirectory = 0\r\n"
    "FilterExtensions = \"exe;lnk;\"\r\nCheckExecuteAttributes = 1\r\nCheckExecuteLinkAttributes = 0\r\n"
    "PriolityRelative = 0\r\nSaveMode = 0\r\nSaveMinute = 900000\r\nUseMouseWheelTimer = 0\r\n"
    "UseMouseWheelDblClk = 0\r\nPopupMenuHotKey = 0\r\nPopupMenuExecuteInc = 0\r\nDialogSearchHotKey = 0\r\n"
    "SearchNotSeekCursor = 0\r\nQuestionStartupTimer = 0\r\nProcessMonitoring = 0\r\nExecuteVerifyDegitalTrust = 1\r\n"
    "\r\n";

// Keys count from 1 where the array counts from 0: HotKey_1 belongs to Launch[0] and HotKey_5 to
// Launch[4].
const char* const EmptyHotKeySection =
    "[HotKey]\r\n"
    "HotKey_1 = 0\r\nHotKeyFilePath_1 = \"\"\r\nHotKeyWindows_1 = 0\r\n"
    "HotKey_2 = 0\r\nHotKeyFilePath_2 = \"\"\r\nHotKeyWindows_2 = 0\r\n"
    "HotKey_3 = 0\r\nHotKeyFilePath_3 = \"\"\r\nHotKeyWindows_3 = 0\r\n"
    "HotKey_4 = 0\r\nHotKeyFilePath_4 = \"\"\r\nHotKeyWindows_4 = 0\r\n"
    "HotKey_5 = 0\r\nHotKeyFilePath_5 = \"\"\r\nHotKeyWindows_5 = 0\r\n"
    "HotkeyListHotKey = 0\r\nHotkeyListWindowsKey = 0\r\n"
    "\r\n";

}  // namespace

TEST_F(SettingBindings, TablesBindEveryFieldOnce)
{
    // The Info rows are 14 single settings, 12 window coordinates, 10 button measures and 31 more
    // settings, 67 in all; the hot keys are five groups of three rows and two list rows, 17. A new
    // setting changes these numbers and the expected save text together.
    EXPECT_EQ(sizeof InfoBindings / sizeof InfoBindings[0], 67u);
    EXPECT_EQ(sizeof HotKeyBindings / sizeof HotKeyBindings[0], 17u);
    std::vector<const void*> targets;
    for (const SettingBinding& row : InfoBindings) {
        EXPECT_STREQ(row.section, "Info");
        targets.push_back(row.target);
    }
    for (const SettingBinding& row : HotKeyBindings) {
        EXPECT_STREQ(row.section, "HotKey");
        targets.push_back(row.target);
    }
    // Compares each pair across both tables. A row copied without changing its target would load
    // two keys into one field and leave another field unbound.
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_NE(targets[i], targets[j]) << i << " " << j;
    // Text sizes include the terminator, so these rows hold at most 30, 128 and 512 bytes of text.
    EXPECT_EQ(InfoBindings[5].size, 31);
    EXPECT_EQ(InfoBindings[52].size, 129);
    EXPECT_EQ(HotKeyBindings[1].size, 513);
    EXPECT_EQ(InfoBindings[3].target, &InfoSettings.Alpha);
    // The positions start at row 14 with X and Y in turn, so the Y of position 5 is row 14 + 5 * 2
    // + 1 = 25, and the button sizes follow from row 26.
    EXPECT_EQ(InfoBindings[25].target, &InfoSettings.MainWindowPos[5].Y);
    EXPECT_EQ(InfoBindings[26].target, &InfoSettings.ButtonSize[1].Width);
    // Three rows for each launch key: 4 * 3 + 2 = 14 is the third row of the last one.
    EXPECT_EQ(HotKeyBindings[14].target, &HotKeySettings.Launch[4].HotKeyWindows);
}

TEST_F(SettingBindings, SaveListsEveryKeyInTableOrderWithTheDefaults)
{
    EXPECT_EQ(save(), std::string(DefaultInfoSection) + EmptyHotKeySection);
}

TEST_F(SettingBindings, EmptyOrMissingDocumentLeavesTheDefaults)
{
    InfoRecord defaults;
    std::memcpy(&defaults, &InfoSettings, sizeof defaults);
    // No text at all, a known key under a foreign section, and the right section without keys:
    // none of them may touch a record.
    for (const char* text : {"", "[Other]\r\nAlpha = 3\r\n", "[Info]\r\n\r\n"}) {
        SCOPED_TRACE(text);
        clearSettingsDocument();
        ASSERT_TRUE(parseText(SettingsDocument, text));
        EXPECT_EQ(loadBindings(InfoBindings, InfoBindingCount), 0);
        EXPECT_EQ(loadBindings(HotKeyBindings, HotKeyBindingCount), 0);
        EXPECT_TRUE(sameBytes(&InfoSettings, &defaults, sizeof defaults));
    }
    clearSettingsDocument();
    // A file that cannot be loaded must act like an empty document, so that a first start runs on
    // the defaults.
    EXPECT_FALSE(SettingsDocument.load("no_such_folder/default.ini"));
    EXPECT_EQ(loadBindings(InfoBindings, InfoBindingCount), 0);
    EXPECT_TRUE(sameBytes(&InfoSettings, &defaults, sizeof defaults));
}

TEST_F(SettingBindings, ByteRowsTakeTheLowByte)
{
    // 300 is 256 + 44, so Alpha keeps 44, and 256 leaves 0. Neither is clamped to 255 or refused.
    load("[Info]\r\nAlpha = 300\r\nSort = 1\r\nSaveMode = 1\r\nVersionMajor = 256\r\nVersionMiner = \"ab\"\r\n");
    EXPECT_EQ(InfoSettings.Alpha, 44);
    EXPECT_EQ(InfoSettings.Sort, 1);
    EXPECT_EQ(InfoSettings.SaveMode, 1);
    EXPECT_EQ(InfoSettings.VersionMajor, 0);
    EXPECT_EQ(InfoSettings.VersionMiner, 5);  // a text is no number: the default stays
    load("[Info]\r\nAlpha = 1, 2\r\n");      // 8 bytes: too many for a byte row
    // The 44 comes from the first load. A reset or a partial copy of the list would show as 255 or
    // 1.
    EXPECT_EQ(InfoSettings.Alpha, 44);
    EXPECT_EQ(InfoBindings[3].type, IniByte);
}

TEST_F(SettingBindings, IntegersAndWindowPositions)
{
    load("[Info]\r\nStyle = 3\r\nMainWindowPosX_3 = -20\r\nMainWindowPosY_3 = 700\r\nButtonHeight_5 = 44\r\n"
         "SaveMinute = 300000\r\nExecuteVerifyDegitalTrust = 0\r\n");
    EXPECT_EQ(InfoSettings.Style, 3);
    // Coordinates can be negative, so the sign has to survive the way through the text.
    EXPECT_EQ(InfoSettings.MainWindowPos[3].X, -20);
    EXPECT_EQ(InfoSettings.MainWindowPos[3].Y, 700);
    EXPECT_EQ(InfoSettings.ButtonSize[5].Height, 44);
    EXPECT_EQ(InfoSettings.SaveMinute, 300000);
    EXPECT_EQ(InfoSettings.ExecuteVerifyDegitalTrust, 0);
    EXPECT_EQ(InfoSettings.ButtonSize[0].Width, 60);  // style 0 has no key
}

TEST_F(SettingBindings, ShorterFilterExtensionsLeaveNoRemainder)
{
    // The new text is shorter than the default "exe;lnk;", so a plain copy of its bytes would
    // leave the old tail behind the terminator.
    load("[Info]\r\nFilterExtensions = \"exe;\"\r\n");
    EXPECT_STREQ(InfoSettings.FilterExtensions, "exe;");
    for (size_t i = 4; i < sizeof InfoSettings.FilterExtensions; ++i)
        EXPECT_EQ(InfoSettings.FilterExtensions[i], 0) << i;
    // The line break in front ties the search to the start of a line, so the end of a longer key
    // name cannot match.
    EXPECT_NE(save().find("\r\nFilterExtensions = \"exe;\"\r\n"), std::string::npos);
}

TEST_F(SettingBindings, DefaultTabMustFitWithItsTerminator)
{
    // The field has 31 bytes: 30 characters and the terminator just fit, while 31 characters would
    // need 32.
    const std::string thirty(30, 't');
    const std::string thirtyOne(31, 'u');
    load("[Info]\r\nDefaultTab = \"" + thirty + "\"\r\n");
    EXPECT_EQ(std::string(InfoSettings.DefaultTab), thirty);
    load("[Info]\r\nDefaultTab = \"" + thirtyOne + "\"\r\n");
    EXPECT_EQ(std::string(InfoSettings.DefaultTab), thirty);  // ignored: the old name stays
    // The last byte of this name is 0x5C, the code of a backslash. It belongs to a two-byte
    // character, so neither reading nor writing may treat it as an escape.
    load("[Info]\r\nDefaultTab = \"" ICHIRAN HYOU "\"\r\n");
    EXPECT_STREQ(InfoSettings.DefaultTab, ICHIRAN HYOU);
    EXPECT_NE(save().find("\r\nDefaultTab = \"" ICHIRAN HYOU "\"\r\n"), std::string::npos);
}

TEST_F(SettingBindings, KeysWithoutValueOrOfAnotherTypeKeepTheDefaultAndTheTableType)
{
    struct Case {
        const char* line;        // as the user wrote it in [Info]
        const char* written;     // what the next save writes for the key
    };
    const Case cases[] = {
        {"TopMost =", "TopMost = 0"},                         // no value: the default
        {"TopMost = abc", "TopMost = 0"},                      // no number in it
        {"TopMost = \"1\"", "TopMost = 0"},                    // a text where a number belongs
        {"TopMost = 1, 2", "TopMost = 0"},                     // a list where one number belongs
        {"Alpha =", "Alpha = 255"},
        {"DefaultTab = 5", "DefaultTab = \"\""},               // a number where a text belongs
        {"FilterExtensions =", "FilterExtensions = \"exe;lnk;\""},
    };
    for (const Case& c : cases) {
        // Without this a value left by the case before could pass for the default.
        setInfoDefaults();
        load(std::string("[Info]\r\n") + c.line + "\r\n");
        // Loading must leave the row types alone. Had a row taken over the type found in the file,
        // the next save would write the key in that form.
        EXPECT_EQ(InfoBindings[37].type, IniInt) << c.line;
        EXPECT_EQ(InfoBindings[5].type, IniString) << c.line;
        EXPECT_EQ(InfoBindings[52].type, IniString) << c.line;
        const std::string text = save();
        EXPECT_NE(text.find(std::string("\r\n") + c.written + "\r\n"), std::string::npos) << c.line;
    }
    // The user's later change is what the file keeps.
    setInfoDefaults();
    load("[Info]\r\nTopMost =\r\n");
    // Changes the record after a load that found no value; the save must take the record's 1, not
    // the emptiness that was read.
    InfoSettings.TopMost = 1;
    EXPECT_NE(save().find("\r\nTopMost = 1\r\n"), std::string::npos);
}

TEST_F(SettingBindings, HotKeysRoundTrip)
{
    HotKeySettings.Launch[0].HotKey = 0x0341;
    HotKeySettings.Launch[0].HotKeyWindows = 1;
    std::strcpy(HotKeySettings.Launch[0].HotKeyFilePath, "C:\\Tools\\" ICHIRAN HYOU ".exe");
    HotKeySettings.Launch[4].HotKey = 0x0170;
    HotKeySettings.HotkeyListHotKey = 0x0448;
    HotKeyRecord saved;
    // The copy is made with memcpy so that padding matches as well when the records are compared
    // byte by byte.
    std::memcpy(&saved, &HotKeySettings, sizeof saved);
    const std::string text = save();
    // 0x0341 is 3 * 256 + 65 = 833. The separators of the path are doubled in the file, but the
    // 0x5C that ends the two-byte character before ".exe" stays single.
    EXPECT_NE(text.find("\r\nHotKey_1 = 833\r\nHotKeyFilePath_1 = \"C:\\\\Tools\\\\" ICHIRAN HYOU
                        ".exe\"\r\nHotKeyWindows_1 = 1\r\n"),
              std::string::npos);
    // Empties the record so that the values compared below can only come from the text.
    clearHotKeySettings();
    load(text);
    EXPECT_TRUE(sameBytes(&HotKeySettings, &saved, sizeof saved));
}

TEST_F(SettingBindings, SavedSettingsLoadBackIntoTheSameRecord)
{
    // Covers a byte, an integer, a pair with a negative half and two texts; the fields left at
    // their defaults have to come back unchanged too.
    InfoSettings.Alpha = 200;
    InfoSettings.Style = 2;
    InfoSettings.MainWindowPos[2] = {120, -5};
    std::strcpy(InfoSettings.DefaultTab, "Tools");
    setFilterExtensions("exe;lnk;bat;");
    InfoRecord saved;
    std::memcpy(&saved, &InfoSettings, sizeof saved);
    const std::string text = save();
    setInfoDefaults();
    load(text);
    EXPECT_TRUE(sameBytes(&InfoSettings, &saved, sizeof saved));
}

TEST_F(SettingBindings, PutSettingAddsKeysAndRefusesBadOnes)
{
    // The put functions return 1 when the key was stored and 0 when it was refused.
    EXPECT_EQ(putSettingInt("TabInfo", "TabAttribute_0", 7), 1);
    EXPECT_EQ(putSettingText("TabInfo", "TabName_0", "Tools"), 1);
    EXPECT_EQ(putSettingText("TabInfo", "TabName_1", ""), 1);
    // Refused in turn for an unknown type number, a key name of 128 characters and a section name
    // of 30.
    EXPECT_EQ(putSetting("TabInfo", "Bad", "x", 1, 9), 0);
    EXPECT_EQ(putSetting("TabInfo", std::string(128, 'k').c_str(), "x", 1, IniString), 0);
    EXPECT_EQ(putSetting(std::string(30, 's').c_str(), "Key", "x", 1, IniString), 0);
    const uint8_t byte = 200;
    EXPECT_EQ(putSetting("TabInfo", "TabByte_0", &byte, 1, IniByte), 1);
    // The refused calls leave no trace, not even an empty section. An empty text put this way is
    // written without quotes, unlike the empty texts the tables save, and the byte appears as a
    // number.
    EXPECT_EQ(renderDocument(SettingsDocument),
              "[TabInfo]\r\nTabAttribute_0 = 7\r\nTabName_0 = \"Tools\"\r\nTabName_1 = \r\nTabByte_0 = 200\r\n\r\n");
    int32_t attribute = 0;
    EXPECT_TRUE(getSettingInt("TabInfo", "TabAttribute_0", &attribute));
    EXPECT_EQ(attribute, 7);
    char name[8];
    EXPECT_TRUE(getSettingText("TabInfo", "TabName_0", name, sizeof name));
    EXPECT_STREQ(name, "Tools");
    // "Tools" needs six bytes with its terminator, so a buffer of five is refused rather than
    // filled with a shortened name.
    EXPECT_FALSE(getSettingText("TabInfo", "TabName_0", name, 5));
    EXPECT_FALSE(getSettingInt("TabInfo", "Missing", &attribute));
}

TEST_F(SettingBindings, SetFilterExtensions)
{
    // Cut to the 128 characters that fit beside the terminator, whereas a DefaultTab that is too
    // long in the file is ignored as a whole.
    setFilterExtensions(std::string(200, 'e').c_str());
    EXPECT_EQ(std::string(InfoSettings.FilterExtensions), std::string(128, 'e'));
    setFilterExtensions("lnk;");
    EXPECT_STREQ(InfoSettings.FilterExtensions, "lnk;");
    // The 128 letters set before must be wiped to the end of the field, since whole records are
    // compared by their bytes.
    for (size_t i = 4; i < sizeof InfoSettings.FilterExtensions; ++i)
        EXPECT_EQ(InfoSettings.FilterExtensions[i], 0) << i;
    // Null changes nothing; it does not clear the list.
    setFilterExtensions(nullptr);
    EXPECT_STREQ(InfoSettings.FilterExtensions, "lnk;");
}

TEST_F(SettingBindings, ClearSettingsDocumentEmptiesIt)
{
    ASSERT_EQ(putSettingInt("Info", "Alpha", 1), 1);
    // The section is there because putSettingInt made it along with the key, so the count of 0
    // below is the work of the clear.
    EXPECT_EQ(SettingsDocument.sectionCount(), 1);
    clearSettingsDocument();
    EXPECT_EQ(SettingsDocument.sectionCount(), 0);
}
