/*
 * Drives the tab background dialog by clicks and texts and checks its working settings, its
 * previews, the tab's record and the bitmap cache. The dialog edits state().Working; the tab's
 * record follows on apply or OK, and Cancel brings the earlier state back. System dialogs are
 * replaced through TestSystemInUse, while the program's own modal dialogs are operated by timers
 * that fire inside their loops. File-level variables pass answers and observations between these
 * callbacks and the tests, so a test sets them before the click that needs them.
 */
#include "tab_background_fixture.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "../../src/resources/dialogs_tabback_ids.h"
#include "../../src/resources/window_ids.h"
#include "app/window_wiring.h"
#include "base/le_bytes.h"
#include "base/run_mode.h"
#include "cache/tab_backgrounds.h"
#include "support/test_bitmaps.h"
#include "support/test_files.h"
#include "ui/gradient_draw.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/tab_strip.h"

namespace {
constexpr COLORREF Red = RGB(200, 0, 0);
constexpr COLORREF Green = RGB(0, 180, 0);
constexpr COLORREF Blue = RGB(0, 0, 220);

// The colour dialog: what it was asked and what it answers.
struct ColourDialogRecord {
    std::vector<CHOOSECOLORA> calls;
    COLORREF answer = 0;
    bool accept = true;
};
ColourDialogRecord ColourDialog;

BOOL WINAPI answerColour(CHOOSECOLORA* choice)
{
    // Copied before the answer is written, so rgbResult in the copy is still the colour the dialog
    // was opened with.
    ColourDialog.calls.push_back(*choice);
    // A cancelled dialog returns FALSE and leaves rgbResult alone.
    if (!ColourDialog.accept) {
        return FALSE;
    }
    choice->rgbResult = ColourDialog.answer;
    return TRUE;
}

bool compositionOn() { return true; }
// This code and the next lie on either side of the limit for the desktop choice: 7 switches it
// off, 8 leaves it on.
int oldWindows() { return 7; }
int windows2000() { return 8; }

// A gradient drawn by the grid's own routine, for comparison.
struct Reference {
    RenderBuffer buffer;
    Reference(int width, int height)
    {
        HDC screen = GetDC(nullptr);
        // The screen DC is needed only while the buffer is created. A constructor has no result to
        // return, so a test asks ready() before it draws.
        buffer.create(screen, width, height);
        ReleaseDC(nullptr, screen);
    }
};

using BackgroundDialog = TabBackgroundDialogTest;

TEST_F(BackgroundDialog, OpensOnTheTabsSettingsWithTwentyTooltips)
{
    // Everything is set before open(0), because the dialog takes the tab's settings over when it
    // opens.
    TabDrawSettings& draw = TabRecords[0].Draw;
    draw.TabDrawUseColor = 2;
    draw.TabGridType = 3;
    draw.TabSelectUseColor = 1;
    draw.TabDrawGridLine = 0;
    draw.TabUseBitmap = 0;
    std::strcpy(draw.TabBitmapPath, "C:\\pictures\\sky.bmp");
    std::strcpy(draw.TabBitmapRelative, "..\\pictures\\sky.bmp");
    open(0);
    // The stored numbers pick the radio buttons: background kind 2 is the gradient of two colours,
    // grid type 3 the dash-dot line, selection kind 1 the plain colour.
    EXPECT_TRUE(checked(IDC_BACK_GRADIENT));
    EXPECT_FALSE(checked(IDC_BACK_GRADIENT3));
    EXPECT_TRUE(checked(IDC_BACK_GRID_DASHDOT));
    EXPECT_TRUE(checked(IDC_BACK_SELECT_PLAIN));
    EXPECT_FALSE(checked(IDC_BACK_GRID_LINE));
    EXPECT_TRUE(checked(IDC_BACK_SELECT_DRAW));
    EXPECT_EQ(text(IDC_BACK_BITMAP_PATH), "C:\\pictures\\sky.bmp");
    EXPECT_EQ(text(IDC_BACK_BITMAP_RELATIVE), "..\\pictures\\sky.bmp");
    EXPECT_FALSE(enabled(IDC_BACK_BITMAP_PATH)) << "bitmap controls follow the box";
    click(IDC_BACK_USE_BITMAP);
    EXPECT_TRUE(enabled(IDC_BACK_BITMAP_PATH));
    // The working settings change with the click itself, without waiting for apply.
    EXPECT_EQ(state().Working.TabUseBitmap, 1);

    // Fetched while the dialog exists, so that its end can be checked after the dialog is
    // destroyed.
    HWND tooltip = dialogTooltip(dialog);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 20);
    DestroyWindow(dialog);
    dialog = nullptr;
    EXPECT_FALSE(IsWindow(tooltip)) << "gone with the dialog";
}

// Each kind of background gives its own preview; the selection sample follows its kind too.
TEST_F(BackgroundDialog, PreviewShowsTheBackgroundOfEachKind)
{
    // Clearly different colours let each sampled pixel show which field it was drawn from.
    TabDrawSettings& draw = TabRecords[0].Draw;
    draw.TabColorNormal = Red;
    draw.TabColorGradientStart = Green;
    draw.TabColorGradientCenter = Red;
    draw.TabColorGradientEnd = Blue;
    draw.TabGradDrawHeight = 0;  // left to right
    draw.TabSelectColorNormal = Blue;
    draw.TabSelectColorGradientStart = Red;
    draw.TabSelectColorGradientEnd = Green;
    draw.TabSelectGradDrawHeight = 1;
    open(0);
    const int last = BackgroundPreviewWidth - 1;
    const int middle = BackgroundPreviewWidth / 2;
    struct Case {
        int control;
        uint8_t kind;
        COLORREF left, centre, right;
    };
    const Case cases[] = {
        {IDC_BACK_PLAIN, 1, Red, Red, Red},
        {IDC_BACK_GRADIENT, 2, Green, 0xFFFFFFFF, Blue},
        {IDC_BACK_GRADIENT3, 3, Green, Red, Blue},
    };
    for (const Case& c : cases) {
        click(c.control);
        EXPECT_EQ(state().Working.TabDrawUseColor, c.kind);
        EXPECT_TRUE(checked(c.control));
        // The outermost columns must have the exact end colours, not a value one step before them.
        EXPECT_EQ(previewAt(0, 80), c.left) << c.kind;
        EXPECT_EQ(previewAt(last, 80), c.right) << c.kind;
        // 0xFFFFFFFF marks a centre without a fixed colour. It cannot be taken for a real one,
        // since RGB values have a zero top byte. The gradient of two colours is mixed there, so
        // only its pure ends are ruled out.
        if (c.centre != 0xFFFFFFFF) {
            EXPECT_EQ(previewAt(middle, 80), c.centre) << c.kind;
        } else {
            EXPECT_NE(previewAt(middle, 80), Green);
            EXPECT_NE(previewAt(middle, 80), Blue);
        }
    }
    // The sample runs from top to bottom, so the column does not matter; its first and last rows
    // carry the start and end colours. The background kinds clicked above do not affect it.
    EXPECT_EQ(sampleAt(20, 0), Red) << "selection gradient from the top";
    EXPECT_EQ(sampleAt(20, SelectionPreviewSide - 1), Green);
    click(IDC_BACK_SELECT_PLAIN);
    EXPECT_EQ(sampleAt(20, 20), Blue);
    EXPECT_EQ(TabRecords[0].Draw.TabDrawUseColor, 3) << "the tab is untouched until applied";

    // Top to bottom over the odd height: the last row too ends in the end colour.
    DestroyWindow(dialog);
    // Changed between two dialogs, because an open one would go on showing its own working copy.
    draw.TabGradDrawHeight = 1;
    open(0);
    EXPECT_EQ(previewAt(middle, 0), Green);
    EXPECT_EQ(previewAt(middle, BackgroundPreviewHeight - 1), Blue);
}

TEST_F(BackgroundDialog, ColourButtonsAskTheColourDialogAndSelectTheirKind)
{
    ColourDialog = {};
    TestSystemInUse.chooseColour = answerColour;
    TabRecords[0].Draw.TabSelectUseColor = 2;
    open(0);
    struct Case {
        int button;
        // A pointer to member names the field a button edits, so one loop can read it before and
        // after each click.
        uint32_t TabDrawSettings::*field;
        int selected;  // the radio button the choice selects, 0: none
    };
    const Case cases[] = {
        {IDC_BACK_CHOOSE_COLOUR, &TabDrawSettings::TabColorNormal, IDC_BACK_PLAIN},
        {IDC_BACK_GRID_COLOUR, &TabDrawSettings::TabGridColor, 0},
        {IDC_BACK_SELECT_COLOUR, &TabDrawSettings::TabSelectColorNormal, IDC_BACK_SELECT_PLAIN},
    };
    COLORREF answer = RGB(10, 20, 30);
    for (const Case& c : cases) {
        // Read before the click, since the dialog has to start on this colour and the click then
        // replaces it.
        const COLORREF before = state().Working.*c.field;
        ColourDialog.answer = answer;
        click(c.button);
        ASSERT_FALSE(ColourDialog.calls.empty());
        const CHOOSECOLORA& asked = ColourDialog.calls.back();
        // 72 bytes is the size of CHOOSECOLORA with 8-byte pointers; with 4-byte pointers it would
        // be 36, so this number holds for a 64-bit build.
        EXPECT_EQ(asked.lStructSize, 72u);
        EXPECT_EQ(asked.hwndOwner, dialog);
        EXPECT_EQ(asked.Flags, static_cast<DWORD>(CC_RGBINIT | CC_FULLOPEN));
        EXPECT_EQ(asked.rgbResult, before) << "starts on the field's colour";
        EXPECT_EQ(state().Working.*c.field, answer);
        // The grid colour belongs to no radio button, so there is nothing to check for it.
        if (c.selected != 0) {
            EXPECT_TRUE(checked(c.selected)) << c.button;
        }
        // Adds one to red, green and blue, so (10, 20, 30) is followed by (11, 21, 31). With a new
        // answer for each button, a colour stored in the wrong field is noticed.
        answer += 0x010101;
    }
    EXPECT_EQ(previewAt(10, 10), RGB(10, 20, 30)) << "plain colour shown";
    // The pointers are compared, not the colours: the first and the third call must pass the same
    // table, so colours mixed in one dialog are there in the next.
    EXPECT_EQ(ColourDialog.calls[0].lpCustColors, ColourDialog.calls[2].lpCustColors)
        << "one custom table for the run";
    ASSERT_NE(ColourDialog.calls[0].lpCustColors, nullptr);

    ColourDialog.accept = false;
    const TabDrawSettings before = state().Working;
    for (int button : {IDC_BACK_CHOOSE_COLOUR, IDC_BACK_GRID_COLOUR, IDC_BACK_SELECT_COLOUR}) {
        click(button);
    }
    // Comparing the whole structure also catches a change in a field that none of the three
    // buttons edits.
    EXPECT_EQ(std::memcmp(&before, &state().Working, sizeof before), 0) << "a cancelled colour changes nothing";
}

TEST_F(BackgroundDialog, DesktopUnderCompositionWarnsAndTheTabIsDrawnWithThreeColours)
{
    // Has to be on before the desktop kind is clicked, since the warning comes with that click and
    // not with OK.
    TestSystemInUse.compositionEnabled = compositionOn;
    TabDrawSettings& draw = TabRecords[0].Draw;
    draw.TabUseBitmap = 0;
    draw.TabColorGradientStart = Green;
    draw.TabColorGradientCenter = Red;
    draw.TabColorGradientEnd = Blue;
    draw.TabGradDrawHeight = 1;
    open(0);
    click(IDC_BACK_DESKTOP);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(899));
    EXPECT_EQ(boxes[0].caption, stringText(770));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_TRUE(checked(IDC_BACK_DESKTOP)) << "the choice stays";
    click(IDC_BACK_OK);
    EXPECT_FALSE(isOpen());
    // Kind 4 is the desktop, stored although the warning was shown.
    EXPECT_EQ(TabRecords[0].Draw.TabDrawUseColor, 4);

    const int width = 60;
    const int height = 40;
    Reference grid(width, height);
    Reference expected(width, height);
    ASSERT_TRUE(grid.buffer.ready());
    // Under composition kind 4 is drawn as a gradient, so the grid's routine must give the same
    // pixels as drawGradient3 with the tab's three colours.
    drawGridBackground(grid.buffer.Dc, 0, &TabRecords[0].Draw, width, height);
    drawGradient3(expected.buffer.Dc, 0, 0, width, height, Green, Red, Blue, true);
    for (int y : {0, height / 2, height - 2}) {
        EXPECT_EQ(grid.buffer.pixel(30, y), expected.buffer.pixel(30, y)) << y;
    }
    // Two equal pictures could both be blank; these fixed colours show that a gradient was really
    // drawn, with its centre colour at row 20.
    EXPECT_EQ(grid.buffer.pixel(30, 0), Green);
    EXPECT_EQ(grid.buffer.pixel(30, height / 2), Red);
}

TEST_F(BackgroundDialog, DesktopChoiceIsOffBeforeWindows2000)
{
    struct Case {
        int (*version)();
        bool enabled;
    };
    for (const Case& c : {Case{oldWindows, false}, Case{windows2000, true}}) {
        TestSystemInUse.versionCode = c.version;
        // Opened anew for each version, as the choice is enabled or disabled when the dialog is
        // set up.
        open(0);
        EXPECT_EQ(enabled(IDC_BACK_DESKTOP), c.enabled);
        EXPECT_EQ(enabled(IDC_BACK_DESKTOP_GROUP), c.enabled);
        DestroyWindow(dialog);
        dialog = nullptr;
    }
    EXPECT_TRUE(boxes.empty()) << "no composition: no warning";
}

// Presses the picker's second line from inside its modal loop.
void CALLBACK chooseSecondTab(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND picker = findDialog("タブ一覧");
    // The timer may fire before the picker is up. It is left running then and tries again at the
    // next tick.
    if (picker == nullptr) {
        return;
    }
    // A timer without a window can be ended only by its id. It is stopped before the messages
    // below, so that no further tick presses the button again.
    KillTimer(nullptr, id);
    SendDlgItemMessageA(picker, IDC_TAB_LIST, LB_SETCURSEL, 1, 0);
    SendMessageA(picker, WM_COMMAND, IDC_TAB_LIST_SELECT, 0);
}

TEST_F(BackgroundDialog, AnotherTabsSettingsReplaceEveryDrawingField)
{
    TabDrawSettings other = {};
    std::memset(&other, 0x5A, sizeof other);  // every byte differs from the defaults
    // The byte pattern makes a field that was not taken over show up in the comparison below. The
    // kinds and paths get proper values, because the dialog has to display them.
    other.TabDrawUseColor = 2;
    other.TabSelectUseColor = 1;
    other.TabGridType = 4;
    std::strcpy(other.TabBitmapPath, "D:\\pictures\\other.bmp");
    std::strcpy(other.TabBitmapRelative, "..\\other.bmp");
    TabRecords[1].Draw = other;
    open(0);
    const TabDrawSettings before = state().Working;

    // The first round answers No: picking a tab must not change anything until the question is
    // confirmed.
    boxAnswer = IDNO;
    // Started before the click, because the click does not return until the picker's modal loop
    // has ended.
    SetTimer(nullptr, 0, 50, chooseSecondTab);
    click(IDC_BACK_FROM_TAB);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::memcmp(&before, &state().Working, sizeof before), 0) << "No keeps the settings";

    boxAnswer = IDYES;
    // Emptied so that boxes[0] is the question of the second round.
    boxes.clear();
    SetTimer(nullptr, 0, 50, chooseSecondTab);
    click(IDC_BACK_FROM_TAB);
    ASSERT_EQ(boxes.size(), 1u);
    // The question names the tab that was picked, here the second line.
    EXPECT_NE(boxes[0].text.find("“Two”"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, stringText(768));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(std::memcmp(&other, &state().Working, sizeof other), 0);
    EXPECT_EQ(text(IDC_BACK_BITMAP_PATH), "D:\\pictures\\other.bmp");
    EXPECT_EQ(text(IDC_BACK_BITMAP_RELATIVE), "..\\other.bmp");
    EXPECT_TRUE(checked(IDC_BACK_GRADIENT));
    EXPECT_TRUE(checked(IDC_BACK_GRID_DASHDOTDOT));
    EXPECT_FALSE(hasRunMode(ModalDialogOpen)) << "the picker's flag is put back";
}

// "一時適用" with another bitmap, then Cancel: the old bitmap, settings and cache entry return.
TEST_F(BackgroundDialog, CancelAfterApplyingAnotherBitmapRestoresTheTab)
{
    // The pictures differ in width, 8 and 5 pixels, so bmWidth tells which of them the holder has.
    const std::string first = writePicture("first.bmp", 8, 6, Red);
    const std::string second = writePicture("second.bmp", 5, 5, Blue);
    showPicture(0, first);
    // Copied after the first picture is in place, so it is the exact state that Cancel has to
    // bring back.
    const TabDrawSettings saved = TabRecords[0].Draw;
    ASSERT_TRUE(hasRegionEntry(first));
    open(0);
    setText(IDC_BACK_BITMAP_PATH, second);
    click(IDC_BACK_PLAIN);
    // Apply changes the tab and adds a cache entry but leaves the dialog open, so Cancel has both
    // to undo.
    click(IDC_BACK_APPLY);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(tabShowsBitmap(0, second.c_str()));
    EXPECT_EQ(holder(0).BitmapDesc.bmWidth, 5);
    EXPECT_EQ(TabRecords[0].Draw.TabDrawUseColor, 1) << "applied";
    EXPECT_TRUE(hasRegionEntry(second));

    click(IDC_BACK_CANCEL);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(std::memcmp(&saved, &TabRecords[0].Draw, sizeof saved), 0);
    EXPECT_TRUE(tabShowsBitmap(0, first.c_str()));
    EXPECT_EQ(holder(0).BitmapDesc.bmWidth, 8);
    EXPECT_NE(holder(0).Region, nullptr) << "the restored bitmap keeps its region";
    EXPECT_TRUE(hasRegionEntry(first)) << "the old entry stays";
    EXPECT_FALSE(hasRegionEntry(second)) << "the preview's entry goes";
}

// The bitmap was only tried: OK with the box cleared leaves the tab's own bitmap in it.
TEST_F(BackgroundDialog, OkWithoutTheBoxAfterApplyingPutsTheTriedBitmapAway)
{
    const std::string first = writePicture("first.bmp", 8, 6, Red);
    const std::string second = writePicture("second.bmp", 5, 5, Blue);
    showPicture(0, first);
    open(0);
    setText(IDC_BACK_BITMAP_PATH, second);
    click(IDC_BACK_APPLY);
    ASSERT_TRUE(tabShowsBitmap(0, second.c_str()));
    // The box was ticked while the second picture was tried; this click clears it, as the 0 stored
    // by OK shows.
    click(IDC_BACK_USE_BITMAP);
    click(IDC_BACK_OK);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(TabRecords[0].Draw.TabUseBitmap, 0);
    // Although the tab now uses no bitmap, its holder has the first picture again, and the first
    // picture's cache entry is still there.
    EXPECT_TRUE(tabShowsBitmap(0, first.c_str()));
    EXPECT_TRUE(hasRegionEntry(first));
    EXPECT_FALSE(hasRegionEntry(second));
}

TEST_F(BackgroundDialog, OkWithANewBitmapDropsTheOldEntryAndKeepsTheNewRegion)
{
    const std::string first = writePicture("first.bmp", 8, 6, Red);
    const std::string second = writePicture("second.bmp", 5, 5, Blue);
    showPicture(0, first);
    open(0);
    setText(IDC_BACK_BITMAP_PATH, second);
    // Without an apply before it, OK does all the work itself: it loads the second picture, makes
    // its region and drops the entry of the first, which no tab shows any longer.
    click(IDC_BACK_OK);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(tabShowsBitmap(0, second.c_str()));
    EXPECT_NE(holder(0).Region, nullptr) << "the region just made stays";
    EXPECT_TRUE(hasRegionEntry(second));
    EXPECT_FALSE(hasRegionEntry(first));
    EXPECT_STREQ(TabRecords[0].Draw.TabBitmapPath, second.c_str());
}

TEST_F(BackgroundDialog, OkWithTheBoxTickedAndAnEmptyPathRemovesTheEntry)
{
    const std::string first = writePicture("first.bmp", 8, 6, Red);
    showPicture(0, first);
    open(0);
    // Empties both path fields but leaves the box ticked, so OK is asked for a bitmap without a
    // file.
    click(IDC_BACK_BITMAP_CLEAR);
    EXPECT_EQ(text(IDC_BACK_BITMAP_PATH), "");
    EXPECT_EQ(text(IDC_BACK_BITMAP_RELATIVE), "");
    click(IDC_BACK_OK);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(hasRegionEntry(first));
    EXPECT_EQ(holder(0).Region, nullptr);
    // The picture itself has to go as well; without its region alone the grid would still show it.
    EXPECT_FALSE(holder(0).hasBitmap()) << "the grid, redrawn after the dialog, shows no picture";
    EXPECT_STREQ(TabRecords[0].Draw.TabBitmapPath, "");
}

TEST_F(BackgroundDialog, ABitmapOfTwoTabsKeepsItsEntryUntilTheLastLetsGo)
{
    const std::string shared = writePicture("shared.bmp", 8, 6, Red);
    const std::string second = writePicture("second.bmp", 5, 5, Blue);
    showPicture(0, shared);
    showPicture(1, shared);
    for (int32_t tab : {0, 1}) {
        open(tab);
        setText(IDC_BACK_BITMAP_PATH, second);
        click(IDC_BACK_OK);
        EXPECT_FALSE(isOpen());
        // OK has closed the dialog, but its window is removed here before the next tab's dialog is
        // opened.
        DestroyWindow(dialog);
        dialog = nullptr;
        // After tab 0 has changed, tab 1 still shows the shared picture, so its entry must exist.
        // After tab 1 has changed nobody shows it, and the entry must be gone.
        EXPECT_EQ(hasRegionEntry(shared), tab == 0) << "after tab " << tab;
        EXPECT_NE(holder(1).Region, nullptr) << "the other tab's region is never touched";
    }
}

// Files that are no bitmap at all, are cut short, or claim a picture no memory holds.
TEST_F(BackgroundDialog, AFileThatIsNoBitmapGives825AndTheDialogStaysOpen)
{
    const std::string first = writePicture("first.bmp", 8, 6, Red);
    showPicture(0, first);
    std::vector<uint8_t> good = bitmapFile24(8, 6, [](int, int) { return 0x123456u; });
    std::vector<uint8_t> enormous = good;
    // Offset 18 is the width and 22 the height: 14 bytes of file header, then the 4-byte size of
    // the info header. 0x40000 is 262144, so at 3 bytes a pixel the picture would need 262144 x
    // 262144 x 3 bytes, which is 192 GiB.
    writeU32(enormous.data() + 18, 0x40000);
    writeU32(enormous.data() + 22, 0x40000);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::string words = "This is a text file, not a picture.\r\n";
    // The cut file ends after 30 of the 54 header bytes, so even the header is incomplete. The
    // enormous one has a complete header, and only its size is impossible.
    const Case cases[] = {
        {"notes.txt", std::vector<uint8_t>(words.begin(), words.end())},
        {"cut.bmp", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"enormous.bmp", enormous},
    };
    // Opened once for all cases, since a refused file leaves the dialog open for the next path.
    open(0);
    for (const Case& c : cases) {
        const std::string path = folder + "\\" + c.name;
        ASSERT_TRUE(writeFileBytes(path, c.bytes));
        // Emptied in each round so that the count of 1 belongs to the current file.
        boxes.clear();
        setText(IDC_BACK_BITMAP_PATH, path);
        click(IDC_BACK_OK);
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        // The message begins with the path and also contains string 825 from its fifth character
        // on.
        EXPECT_EQ(boxes[0].text.find(path), 0u) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(stringText(825).substr(4)), std::string::npos);
        EXPECT_EQ(boxes[0].caption, stringText(770));
        EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
        EXPECT_TRUE(isOpen()) << c.name;
        EXPECT_TRUE(tabShowsBitmap(0, first.c_str())) << "the tab keeps its bitmap: " << c.name;
        EXPECT_STREQ(TabRecords[0].Draw.TabBitmapPath, first.c_str());
    }
    EXPECT_TRUE(hasRegionEntry(first));
}

// The file dialog: a path typed back into 279, and 280 relative to the executable even
// though the dialog moved the current directory.
std::string BrowsedPath;
std::string BrowseFolder;
// A flat copy whose pointers lead to the caller's buffers, which may be gone after the click.
// Tests read only its numbers, and the filter text is copied separately.
OPENFILENAMEA BrowseAsked;
std::string BrowseFilter;

BOOL WINAPI answerBrowse(OPENFILENAMEA* dialog)
{
    BrowseAsked = *dialog;
    // The filter is a list of strings with null bytes between them, so a plain string copy would
    // stop at the first. The 28 bytes are 20 characters and a null, 5 characters and a null, and
    // the closing null.
    BrowseFilter.assign(dialog->lpstrFilter, 28);
    std::strcpy(dialog->lpstrFile, BrowsedPath.c_str());
    // The real file dialog can move the current directory too, so a relative path worked out from
    // it afterwards would be wrong.
    SetCurrentDirectoryA(BrowseFolder.c_str());
    return TRUE;
}

TEST_F(BackgroundDialog, BrowseFillsThePathAndItsPathRelativeToTheProgram)
{
    const std::string picture = writePicture("browsed.bmp", 4, 4, Green);
    const std::string elsewhere = freshFolder(folder, "elsewhere");
    BrowsedPath = picture;
    BrowseFolder = elsewhere;
    const std::string before = currentFolder();
    TestSystemInUse.openFileDialog = answerBrowse;
    open(0);
    click(IDC_BACK_BITMAP_BROWSE);
    const std::string moved = currentFolder();
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before other tests run.
    SetCurrentDirectoryA(before.c_str());
    EXPECT_EQ(moved, elsewhere) << "the dialog moved the current directory";
    EXPECT_EQ(BrowseAsked.nMaxFile, 513u);
    EXPECT_EQ(BrowseAsked.Flags & OFN_FILEMUSTEXIST, static_cast<DWORD>(OFN_FILEMUSTEXIST));
    EXPECT_EQ(BrowseFilter, std::string("Bitmap files {*.bmp}\0*.bmp\0", 28));
    EXPECT_EQ(text(IDC_BACK_BITMAP_PATH), picture);
    EXPECT_EQ(text(IDC_BACK_BITMAP_RELATIVE), ".\\tabback_files\\browsed.bmp");
}

// Presses the gradient dialog's buttons from inside its modal loop.
int GradientPresses = 0;
void CALLBACK pressGradientOk(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND gradient = findDialog("グラデーション設定");
    if (gradient == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    ++GradientPresses;
    // Pressed only when it is enabled and not yet ticked, since a second press would clear it. The
    // enabled state has to be asked for, because a message sent straight to the dialog arrives
    // even when the control is disabled.
    if (IsDlgButtonChecked(gradient, IDC_GRADIENT_USE_CENTRE) != BST_CHECKED &&
        IsWindowEnabled(GetDlgItem(gradient, IDC_GRADIENT_USE_CENTRE))) {
        SendMessageA(gradient, WM_COMMAND, IDC_GRADIENT_USE_CENTRE, 0);
    }
    // Chooses left to right, which turns the direction field from 1 to 0.
    SendMessageA(gradient, WM_COMMAND, IDC_GRADIENT_ACROSS, 0);
    SendMessageA(gradient, WM_COMMAND, IDC_GRADIENT_OK, 0);
}

TEST_F(BackgroundDialog, GradientButtonsStoreTheGradientAndSelectItsKind)
{
    // Every start value differs from the expected result, so kinds and directions pass only if the
    // dialogs really stored them.
    TabRecords[0].Draw.TabDrawUseColor = 1;
    TabRecords[0].Draw.TabGradDrawHeight = 1;
    TabRecords[0].Draw.TabSelectUseColor = 1;
    TabRecords[0].Draw.TabSelectGradDrawHeight = 1;
    open(0);
    GradientPresses = 0;
    SetTimer(nullptr, 0, 50, pressGradientOk);
    click(IDC_BACK_CHOOSE_GRADIENT);
    // One press per click: the callback found the dialog and then ended its timer.
    EXPECT_EQ(GradientPresses, 1);
    EXPECT_EQ(state().Working.TabDrawUseColor, 3) << "three colours with the middle one";
    EXPECT_TRUE(checked(IDC_BACK_GRADIENT3));
    EXPECT_EQ(state().Working.TabGradDrawHeight, 0);

    SetTimer(nullptr, 0, 50, pressGradientOk);
    click(IDC_BACK_SELECT_CHOOSE_GRADIENT);
    EXPECT_EQ(GradientPresses, 2);
    // The selection changes to kind 2, the gradient of two colours, and not to 3 as the background
    // did.
    EXPECT_EQ(state().Working.TabSelectUseColor, 2);
    EXPECT_TRUE(checked(IDC_BACK_SELECT_GRADIENT));
    EXPECT_EQ(state().Working.TabSelectGradDrawHeight, 0) << "the run-only direction field";
    EXPECT_FALSE(hasRunMode(ModalDialogOpen));
}

int BackgroundDialogsSeen = 0;
// Unlike the callbacks above, this one does not end its timer. The test needs it to the end, so
// that a dialog which should not open is also closed and counted.
void CALLBACK cancelBackgroundDialog(HWND, UINT, UINT_PTR, DWORD)
{
    HWND background = findDialog("タブ背景情報設定");
    if (background == nullptr) {
        return;
    }
    ++BackgroundDialogsSeen;
    // Can be checked only here, while the modal loop runs; once the command returns the flag is
    // off again.
    EXPECT_TRUE(hasRunMode(ModalDialogOpen));
    SendMessageA(background, WM_COMMAND, IDC_BACK_CANCEL, 0);
}

TEST_F(BackgroundDialog, CommandOfTheStripOpensTheDialogForTheCurrentTab)
{
    wireMainWindow();
    // Tab 1 rather than the first one, so that the command has to follow the current tab.
    selectTab(strip, 1);
    TabRecords[1].Draw.TabColorNormal = Red;
    BackgroundDialogsSeen = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, cancelBackgroundDialog);
    // The strip hands the command to the main window, whose program table opens the dialog.
    SendMessageA(strip, WM_COMMAND, 1085, 0);
    pump();
    EXPECT_EQ(BackgroundDialogsSeen, 1);
    EXPECT_FALSE(hasRunMode(ModalDialogOpen));
    EXPECT_EQ(TabRecords[1].Draw.TabColorNormal, Red);
    EXPECT_TRUE(boxes.empty()) << "no placeholder message";

    // Without a tab nothing opens (the timer would have closed and counted it).
    removeAllTabs(strip);
    // Both ways in are tried, the command and the direct call. Neither may open a dialog without a
    // tab, or the count would go beyond 1.
    SendMessageA(window, WM_COMMAND, 1085, 0);
    openTabBackgroundDialog(window);
    pump();
    // Ended by the id that SetTimer returned, as no window owns this timer.
    KillTimer(nullptr, timer);
    EXPECT_EQ(BackgroundDialogsSeen, 1);
}
}  // namespace
