// The parameters of custom popup-menu programs, the launcher's entry ids, the wheel's long
// press and the hotkey list's text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "popup/hotkey_list.h"
#include "popup/popup_entry_ids.h"
#include "popup/popup_parameters.h"
#include "popup/wheel_press.h"
#include "settings/ini_test_support.h"

namespace {
TEST(CustomParameters, ArgumentThenTheQuotedTarget)
{
    struct Case {
        std::string argument;
        std::string target;
        bool fits;
        std::string expected;
    };
    const Case cases[] = {
        {"/open ", "C:\\data\\a.txt", true, "/open \"C:\\data\\a.txt\""},
        {"/open", "C:\\data\\a.txt", true, "/open\"C:\\data\\a.txt\""},
        {"", "C:\\data\\a.txt", true, "\"C:\\data\\a.txt\""},
        {"", "D:\\", true, "\"D:\\\\\""},
        {"-x ", "C:\\dir\\\\", true, "-x \"C:\\dir\\\\\\\\\""},
        {"", "C:\\" ICHIRAN HYOU, true, "\"C:\\" ICHIRAN HYOU "\""},
        {"", "C:\\" HYOU "\\", true, "\"C:\\" HYOU "\\\\\""},
        {std::string(500, 'a'), std::string(10, 'b'), true, std::string(500, 'a') + "\"" + std::string(10, 'b') + "\""},
        {std::string(501, 'a'), std::string(10, 'b'), false, ""},
        {std::string(500, 'a'), std::string(9, 'b') + "\\", false, ""},
    };
    for (const Case& c : cases) {
        char out[513];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(formatCustomParameters(out, sizeof out, c.argument.c_str(), c.target.c_str()), c.fits)
            << c.argument << "|" << c.target;
        EXPECT_EQ(std::string(out), c.expected) << c.argument << "|" << c.target;
    }
}

const int32_t Counts[30] = {3, 0, 2};
int32_t countOf(int32_t tab) { return Counts[tab]; }

TEST(PopupEntryIds, CountAcrossTabsInTabOrder)
{
    struct Case {
        uint32_t id;
        bool found;
        int32_t tab;
        int32_t index;
    };
    const Case cases[] = {
        {4096, true, 0, 0}, {4098, true, 0, 2}, {4099, true, 2, 0}, {4100, true, 2, 1},
        {4101, false, -1, -1}, {4095, false, -1, -1}, {1030, false, -1, -1}, {65536 + 4096, false, -1, -1},
    };
    for (const Case& c : cases) {
        int32_t tab = -1;
        int32_t index = -1;
        EXPECT_EQ(popupEntryOf(c.id, countOf, &tab, &index), c.found) << c.id;
        EXPECT_EQ(tab, c.tab) << c.id;
        EXPECT_EQ(index, c.index) << c.id;
    }
}

// Polls every 200 ms; returns the poll numbers at which the launcher opened.
std::string opensDuring(const std::string& buttonByPoll)
{
    WheelPress press;
    std::string opened;
    uint32_t now = 100000;
    for (size_t i = 0; i < buttonByPoll.size(); ++i, now += 200) {
        if (wheelPressPoll(press, buttonByPoll[i] == 'D', now)) {
            beginWheelOpen(press);
            opened += std::to_string(i);
            endWheelOpen(press);
        }
    }
    return opened;
}

TEST(WheelLongPress, OpensOncePerPressAt400MsFromThePollThatSawItDown)
{
    EXPECT_EQ(opensDuring("uuuu"), "");
    EXPECT_EQ(opensDuring("DDu"), "") << "seen down at 0, 200 ms at poll 1";
    EXPECT_EQ(opensDuring("DDD"), "2") << "a timer keeping its period exactly still opens at 400 ms";
    EXPECT_EQ(opensDuring("DDDDDDD"), "25") << "a held button starts a new press after opening";
    EXPECT_EQ(opensDuring("DDuDDD"), "5");
    WheelPress press;
    wheelPressPoll(press, true, 1000);
    beginWheelOpen(press);
    EXPECT_FALSE(wheelPressPoll(press, true, 2000)) << "not while the timer is opening the launcher";
}

bool testKeyName(uint32_t key, char* name, size_t capacity)
{
    if (key == 0x74) {
        std::snprintf(name, capacity, "F5");
        return true;
    }
    if (key >= 'A' && key <= 'Z') {
        std::snprintf(name, capacity, "%c", static_cast<char>(key));
        return true;
    }
    return false;
}

TEST(HotKeyList, OneBlockPerHotkeyThatIsSet)
{
    HotKeyRecord keys = {};
    char text[HotKeyListCapacity];
    buildHotKeyListText(keys, testKeyName, text, sizeof text);
    EXPECT_STREQ(text, "empty");

    keys.Launch[0].HotKey = 0x0300 | 'K';
    std::strcpy(keys.Launch[0].HotKeyFilePath, "C:\\a.exe");
    keys.Launch[2].HotKey = 0x74;
    std::strcpy(keys.Launch[2].HotKeyFilePath, "C:\\f5.exe");
    keys.Launch[3].HotKey = 0x10000 | 0x0400 | 0x5B;  // high bits ignored; no name for 0x5B
    keys.Launch[3].HotKeyWindows = 1;
    keys.Launch[4].HotKeyWindows = 1;  // the flag alone still makes a block
    buildHotKeyListText(keys, testKeyName, text, sizeof text);
    EXPECT_STREQ(text,
                 "  HotKey: Shift + Ctrl +K\r\nFilePath: C:\\a.exe\r\n\r\n"
                 "  HotKey:F5\r\nFilePath: C:\\f5.exe\r\n\r\n"
                 "  HotKey: ALT + WindowsKey +VK 5B\r\nFilePath: \r\n\r\n"
                 "  HotKey: WindowsKey +VK 00\r\nFilePath: \r\n\r\n");
}

TEST(HotKeyList, ABlockThatDoesNotFitIsLeftOut)
{
    HotKeyRecord keys = {};
    for (LaunchHotKeyRecord& record : keys.Launch) {
        record.HotKey = 'A';
        std::memset(record.HotKeyFilePath, 'p', 500);
    }
    keys.Launch[4].HotKeyFilePath[1] = '\0';
    char text[HotKeyListCapacity];
    buildHotKeyListText(keys, testKeyName, text, sizeof text);
    const std::string list = text;
    EXPECT_LT(list.size(), HotKeyListCapacity);
    size_t blocks = 0;
    for (size_t at = list.find("HotKey:"); at != std::string::npos; at = list.find("HotKey:", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 4u) << "three long blocks fit, the fourth not, the short fifth does";
    EXPECT_NE(list.find("FilePath: p\r\n"), std::string::npos);
}
}
