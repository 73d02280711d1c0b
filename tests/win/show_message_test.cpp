#include "win/show_message.h"
#include "support/test_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct ShowMessageTest : ::testing::Test {
    RecordingMessageBoxes boxes{IDYES};

    // The text of the only box shown so far.
    std::string shownText() const
    {
        std::vector<std::string> texts = boxes.texts();
        return texts.size() == 1 ? texts[0] : std::string("<") + std::to_string(texts.size()) + " boxes>";
    }
};
}

TEST_F(ShowMessageTest, ShowsCaptionAndFormattedText)
{
    EXPECT_EQ(showMessage(nullptr, GetModuleHandleA(nullptr), CaptionConfirm, 0x114, 791, "Tools"), IDYES);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "確認");
    EXPECT_EQ(shownText(), "タブ Tools を削除してもいいですか？");
    EXPECT_EQ(boxes.boxes()[0].style, 0x114u);
}

TEST_F(ShowMessageTest, MissingStringShowsNothing)
{
    HINSTANCE self = GetModuleHandleA(nullptr);
    EXPECT_EQ(showMessage(nullptr, self, 9999, 0, 898), -1);
    EXPECT_EQ(showMessage(nullptr, self, CaptionError, 0, 9999), -1);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ShowMessageTest, LongTextIsCutAt1023Bytes)
{
    std::string name(3000, 'x');
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionNotice, 0, 791, name.c_str());
    const std::string text = shownText();
    ASSERT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.compare(0, 5, "タブ "), 0);
}

TEST_F(ShowMessageTest, CutNeverSplitsADoubleByteCharacter)
{
    std::string name = "x";
    for (int i = 0; i < 1000; ++i) {
        name += "表";
    }
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionNotice, 0, 791, name.c_str());
    // "タブ x" is 6 bytes; 1,017 more would end inside a character, so it ends one earlier.
    const std::string text = shownText();
    ASSERT_EQ(text.size(), 1022u);
    EXPECT_EQ(text.substr(text.size() - 2), "表");
}
