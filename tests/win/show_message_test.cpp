#include "win/show_message.h"
#include "support/test_system.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string shownText;
std::string shownCaption;
UINT shownStyle = 0;
int boxCalls = 0;

int WINAPI recordBox(HWND, LPCSTR text, LPCSTR caption, UINT style)
{
    ++boxCalls;
    shownText = text;
    shownCaption = caption;
    shownStyle = style;
    return IDYES;
}

struct ShowMessageTest : ::testing::Test {
    void SetUp() override
    {
        TestSystemInUse.messageBox = recordBox;
        boxCalls = 0;
    }
    void TearDown() override { TestSystemInUse.messageBox = nullptr; }
};
}

TEST_F(ShowMessageTest, ShowsCaptionAndFormattedText)
{
    EXPECT_EQ(showMessage(nullptr, GetModuleHandleA(nullptr), CaptionConfirm, 0x114, 791, "Tools"), IDYES);
    EXPECT_EQ(boxCalls, 1);
    EXPECT_EQ(shownCaption, "確認");
    EXPECT_EQ(shownText, "タブ Tools を削除してもいいですか？");
    EXPECT_EQ(shownStyle, 0x114u);
}

TEST_F(ShowMessageTest, MissingStringShowsNothing)
{
    HINSTANCE self = GetModuleHandleA(nullptr);
    EXPECT_EQ(showMessage(nullptr, self, 9999, 0, 898), -1);
    EXPECT_EQ(showMessage(nullptr, self, CaptionError, 0, 9999), -1);
    EXPECT_EQ(boxCalls, 0);
}

TEST_F(ShowMessageTest, LongTextIsCutAt1023Bytes)
{
    std::string name(3000, 'x');
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionNotice, 0, 791, name.c_str());
    ASSERT_EQ(shownText.size(), 1023u);
    EXPECT_EQ(shownText.compare(0, 5, "タブ "), 0);
}

TEST_F(ShowMessageTest, CutNeverSplitsADoubleByteCharacter)
{
    std::string name = "x";
    for (int i = 0; i < 1000; ++i) {
        name += "表";
    }
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionNotice, 0, 791, name.c_str());
    // "タブ x" is 6 bytes; 1,017 more would end inside a character, so it ends one earlier.
    EXPECT_EQ(shownText.size(), 1022u);
    EXPECT_EQ(shownText.substr(shownText.size() - 2), "表");
}
