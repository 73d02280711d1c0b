// Keys of the main window that reach the grid and the tab strip, with the grid connected
// the way the program connects it.
#include "window_fixture.h"

#include <imm.h>

#include <string>
#include <vector>

#include "app/grid_parts.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "support/restore_globals.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/keyboard.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/tab_sync_control.h"

namespace {

// A key that means nothing to the window: it ends a pending first Space.
constexpr WPARAM NeutralKey = 'X';
// In a key sequence: let more than the double-press time pass.
constexpr WPARAM Pause = 0;

struct KeyboardTest : WindowTest {
    void SetUp() override
    {
        WindowTest::SetUp();
        installGridParts();
        addTabs({"Main"});
        selectTab(strip, 0);
        pump();
        press(NeutralKey);
    }
    // SendMessageA returns only after the window procedure has finished, so direct effects can be
    // checked at once. Whatever the procedure posts stays in the queue until pump() or
    // takePosted() fetches it.
    void press(WPARAM key) { SendMessageA(window, WM_KEYDOWN, key, 0); }
    int scrollPosition() const { return GetScrollPos(MainChildren.ScrollBar, SB_CTL); }
};

TEST_F(KeyboardTest, SpaceTwiceAsksToCentreTheBackgroundBitmap)
{
    const WPARAM Space = VK_SPACE;
    struct Case {
        const char* what;
        int32_t useBitmap;
        int answer;
        std::vector<WPARAM> keys;
        size_t questions;
        bool centred;
    } cases[] = {
        {"once", 1, IDYES, {Space}, 0, false},
        {"twice, Yes", 1, IDYES, {Space, Space}, 1, true},
        {"twice, No", 1, IDNO, {Space, Space}, 1, false},
        {"twice without a bitmap", 0, IDYES, {Space, Space}, 0, false},
        {"another key between", 1, IDYES, {Space, NeutralKey, Space}, 0, false},
        {"too slow", 1, IDYES, {Space, Pause, Space}, 0, false},
        {"three times: the third starts anew", 1, IDNO, {Space, Space, Space}, 1, false},
    };
    for (const Case& c : cases) {
        // The cases share one window, so a failure needs the case's name to be traceable.
        SCOPED_TRACE(c.what);
        // Ends what the previous case left pending. After "once" a first Space is still waiting,
        // and the first Space of "twice, Yes" would otherwise count as its second.
        press(NeutralKey);
        TabDrawSettings& draw = TabRecords[0].Draw;
        draw.TabUseBitmap = c.useBitmap;
        // Both offsets start away from 0, so a centred bitmap (0, 0) can be told from an untouched
        // one (40, -7).
        draw.TabBitmapOffsetX = 40;
        draw.TabBitmapOffsetY = -7;
        boxes.clear();
        boxAnswer = c.answer;
        for (WPARAM key : c.keys) {
            if (key == Pause) {
                // The extra 100 ms keep the pause clearly beyond the limit, however coarse the
                // system's timer is.
                Sleep(DoubleSpaceInterval + 100);
            } else {
                press(key);
            }
        }
        // In the last case the second Space asks and uses up the pair. The third is a first Space
        // again, so there is one question, not two.
        ASSERT_EQ(boxes.size(), c.questions);
        for (const RecordedBox& box : boxes) {
            EXPECT_EQ(box.text, stringText(851));
            EXPECT_EQ(box.caption, stringText(768));
            EXPECT_EQ(box.style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        }
        EXPECT_EQ(draw.TabBitmapOffsetX, c.centred ? 0 : 40);
        EXPECT_EQ(draw.TabBitmapOffsetY, c.centred ? 0 : -7);
    }
    // If the string were missing, both sides of the text comparison could be empty and still
    // agree. This rules that out.
    EXPECT_FALSE(stringText(851).empty());
}

TEST_F(KeyboardTest, PageKeysScrollOneRowOnceTheirMessageArrives)
{
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, "C:\\nowhere\\entry.exe");
    for (int i = 0; i < 40; ++i) {
        ASSERT_GE(addItem(fields, 0, 0, nullptr), 0);
    }
    updateScrollRange();  // 40 entries in 6 x 5 cells: rows 0 to 2 at the top
    ASSERT_TRUE(IsWindowEnabled(MainChildren.ScrollBar));
    // 40 entries fill six rows of 6 and put 4 in a seventh. Five rows fit, so the last position is
    // 7 - 5 = 2. The third press in each direction meets an end and must leave the position alone.
    struct Step {
        WPARAM key;
        int position;
    } steps[] = {{VK_NEXT, 1}, {VK_NEXT, 2}, {VK_NEXT, 2}, {VK_PRIOR, 1}, {VK_PRIOR, 0}, {VK_PRIOR, 0}};
    for (const Step& step : steps) {
        const int before = scrollPosition();
        press(step.key);
        EXPECT_EQ(scrollPosition(), before) << "posted, not yet handled";
        pump();
        EXPECT_EQ(scrollPosition(), step.position) << step.key;
    }
}

// The replacement hooks capture nothing, so they report through variables at namespace scope.
std::vector<std::string> syncDialogs;
HWND syncDialogOwner = nullptr;

TEST_F(KeyboardTest, F7AndF8GoToTheTabStripWhichOpensTheSyncDialogs)
{
    RestoreGlobals restore(TabSync);
    TabSync.openSyncSettings = [](HWND owner) {
        syncDialogs.push_back("settings");
        syncDialogOwner = owner;
    };
    TabSync.openSyncNow = [](HWND owner) {
        syncDialogs.push_back("now");
        syncDialogOwner = owner;
    };
    struct Case {
        WPARAM key;
        WORD command;
        const char* dialog;
    } cases[] = {{VK_F7, 1080, "settings"}, {VK_F8, 1083, "now"}};
    for (const Case& c : cases) {
        boxes.clear();
        syncDialogs.clear();
        syncDialogOwner = nullptr;
        press(c.key);
        MSG message;
        // takePosted removes the message from the queue, so the strip has not acted on it yet. The
        // DispatchMessageA call below delivers it by hand once its target and command have been
        // checked.
        ASSERT_TRUE(takePosted(window, WM_COMMAND, &message)) << c.key;  // the window or a child
        EXPECT_EQ(message.hwnd, strip);
        EXPECT_EQ(LOWORD(message.wParam), c.command);
        EXPECT_FALSE(takePosted(window, WM_COMMAND)) << "one command only";
        DispatchMessageA(&message);
        EXPECT_EQ(syncDialogs, (std::vector<std::string>{c.dialog})) << c.key;
        // The strip receives the command, but the dialog must belong to the main window.
        EXPECT_EQ(syncDialogOwner, window);
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(KeyboardTest, ProcessKeyClosesTheInputMethod)
{
    HIMC context = ImmGetContext(window);
    ASSERT_NE(context, nullptr);
    // Opened first, so that the closed state after the key can only come from the key.
    ASSERT_TRUE(ImmSetOpenStatus(context, TRUE));
    ASSERT_TRUE(ImmGetOpenStatus(context));
    press(VK_PROCESSKEY);
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(window, context);
}

}  // namespace
