#include "win/show_message.h"
#include "support/restore_globals.h"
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

// The text as formatted, without the line breaks added for the screen.
std::string unbroken(std::string text)
{
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.erase(at, 2);
    }
    return text;
}

TEST_F(ShowMessageTest, LongTextIsCutAt1023Bytes)
{
    std::string name(3000, 'x');
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionNotice, 0, 791, name.c_str());
    const std::string text = unbroken(shownText());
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
    const std::string text = unbroken(shownText());
    ASSERT_EQ(text.size(), 1022u);
    EXPECT_EQ(text.substr(text.size() - 2), "表");
}

namespace {
RECT boxRect = {};
bool boxSeen = false;
// Inside the box's own loop: note where the box is, then close it.
void CALLBACK measureBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowA("#32770", "エラー");
    if (box == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    boxSeen = GetWindowRect(box, &boxRect) != FALSE;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}
}

TEST_F(ShowMessageTest, ABoxForALongPathFitsTheWorkArea)
{
    // The real box, measured inside its own loop; the recorder comes back for the text.
    RestoreGlobals restoreSystem(TestSystemInUse);
    TestSystemInUse.messageBox = MessageBoxA;
    std::string path = "C:\\" + std::string(120, 'a') + "\\" + std::string(200, 'b') + "\\" + std::string(150, 'c') + ".exe";
    boxSeen = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 100, measureBox);
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionError, MB_ICONHAND, 786, path.c_str());
    KillTimer(nullptr, timer);
    ASSERT_TRUE(boxSeen);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(boxRect.left, work.left);
    EXPECT_LE(boxRect.right, work.right);
    EXPECT_LE(boxRect.right - boxRect.left, (work.right - work.left) * 3 / 4);

    // The path itself is still all there, only broken into lines.
    RecordingMessageBoxes recorded;
    showMessage(nullptr, GetModuleHandleA(nullptr), CaptionError, MB_ICONHAND, 786, path.c_str());
    ASSERT_EQ(recorded.texts().size(), 1u);
    EXPECT_NE(recorded.texts()[0].find("\r\n"), std::string::npos);
    EXPECT_EQ(unbroken(recorded.texts()[0]).rfind(path, 0), 0u);
}
