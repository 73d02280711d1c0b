/*
 * Drives the tab strip with window messages, tab commands, its create, rename and list dialogs and
 * owner-draw requests, then checks the strip, TabRecords, the icon cache, the settings document
 * and the message boxes collected in `boxes`. The commands act on the selected tab, so most tests
 * add tabs, select one and then run the command. A modal dialog blocks the call that opens it, so
 * a timer armed beforehand answers it from inside its loop. The sync tests swap the function
 * pointers in TabSync for recording ones, the caption tests draw into a memory bitmap, and the
 * switch tests subclass the scroll bar to count its range settings.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../../src/resources/window_ids.h"
#include "base/run_mode.h"
#include "cache/cache_store.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "settings/ini.h"
#include "app/grid_parts.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_draw.h"
#include "ui/tab_strip_menu.h"
#include "ui/tab_strip_proc.h"
#include "ui/tab_sync_control.h"

namespace {
using TabStripTest = WindowTest;

// A part of the screen where no window of the tests that run beside these lies (the grid
// window's suite keeps its window shown at the main window's usual place).
void moveToQuietPlace(HWND window)
{
    // SWP_NOSIZE makes the two zeros for the size count for nothing. Nothing here shows or
    // activates the window, so a hidden window stays hidden.
    SetWindowPos(window, nullptr, 700, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string tabName(HWND strip, int position)
{
    // Starts empty, so a read that writes nothing gives an empty name instead of stray bytes.
    char name[TabNameCapacity] = "";
    readTabName(strip, position, name);
    return name;
}

void wheel(HWND strip, int delta)
{
    // The wheel distance travels as a signed 16-bit value in the high word: -120 becomes 0xFF88
    // there. The low word, the keys held, stays 0.
    SendMessageA(strip, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<SHORT>(delta))), 0);
}

TEST_F(TabStripTest, WheelUpByOneNotchSelectsThePreviousTabAnyOtherDeltaTheNext)
{
    addTabs({"One", "Two", "Three"});
    // Starts on the middle tab, so there is a neighbour on both sides.
    selectTab(strip, 1);
    wheel(strip, 120);
    EXPECT_EQ(current(), 0);
    wheel(strip, 120);
    EXPECT_EQ(current(), 0);  // no wrap-around
    // 240 is not exactly one notch upwards, so it counts as "any other delta" and moves forward
    // from 0 to 1, although its sign says up.
    wheel(strip, 240);
    EXPECT_EQ(current(), 1);
    wheel(strip, -120);
    EXPECT_EQ(current(), 2);
    // At the last of three tabs a further step forward changes nothing either.
    wheel(strip, -120);
    EXPECT_EQ(current(), 2);
}

TEST_F(TabStripTest, RightPressOnAnUnselectedTabSelectsIt)
{
    addTabs({"One", "Two"});
    selectTab(strip, 0);
    RECT item;
    // The rectangle comes back in the strip's client coordinates, the same ones a mouse message
    // carries, so its centre can go into the message unconverted.
    ASSERT_TRUE(SendMessageA(strip, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
    LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(strip, WM_RBUTTONDOWN, MK_RBUTTON, point);
    EXPECT_EQ(current(), 1);
    // The command mode must not outlast the press; SendMessage has returned, so the handling is
    // over by now.
    EXPECT_FALSE(hasRunMode(CommandInProgress));
}

TEST_F(TabStripTest, WithoutTabsTheMenuHoldsOnlyTheCreateCommand)
{
    // The menu belongs to the caller and is never attached to a window, so each test has to
    // destroy it itself.
    HMENU menu = buildTabMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 1);
    char text[256] = "";
    GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
    // The tab character separates the label from the shortcut, which the menu shows in a column of
    // its own.
    EXPECT_STREQ(text, "タブの新規作成\tShift+C");
    EXPECT_EQ(GetMenuItemID(menu, 0), 16u);
    DestroyMenu(menu);
}

TEST_F(TabStripTest, MenuOfATabOffersItsCommandsAndGreysCreationInViewMode)
{
    addTabs({"One"});
    setRunMode(ViewMode);
    HMENU menu = buildTabMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(GetMenuState(menu, 16, MF_BYCOMMAND) & MF_GRAYED, 0u);
    for (UINT id : {1075u, 1076u, 1077u, 1078u, 1085u}) {
        // GetMenuState answers -1 for an id found neither in the menu nor in its submenus, so this
        // proves presence and says nothing about greying.
        EXPECT_NE(GetMenuState(menu, id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
    }
    EXPECT_NE(GetMenuState(menu, 1081, MF_BYCOMMAND) & MF_GRAYED, 0u);
    DestroyMenu(menu);
}

TEST_F(TabStripTest, MovingTheFirstTabLeftOrTheLastRightDoesNothing)
{
    addTabs({"One", "Two"});
    selectTab(strip, 0);
    // Position 0 has no left neighbour, so the order stays One, Two.
    runTabCommand(strip, MoveTabLeftCommand);
    EXPECT_EQ(tabName(strip, 0), "One");
    // The two tabs trade places and the selection travels with the moved one: the order is now
    // Two, One with position 1 selected. The second move to the right therefore starts from the
    // last place and does nothing.
    runTabCommand(strip, MoveTabRightCommand);
    EXPECT_EQ(tabName(strip, 0), "Two");
    EXPECT_EQ(tabName(strip, 1), "One");
    EXPECT_EQ(current(), 1);
    runTabCommand(strip, MoveTabRightCommand);
    EXPECT_EQ(tabName(strip, 1), "One");
}

// The create dialog, run modeless so that the test can type into it.
struct CreateTabDialog {
    HWND dialog;
    // CreateDialogParamA returns at once, unlike a modal call, and the messages below are sent
    // straight to the window, so no message loop is needed. `dialog` is null when creation fails.
    CreateTabDialog() : dialog(CreateDialogParamA(GetModuleHandleA(nullptr), "TAB_CREATE_DIALOG", nullptr,
                                                        tabCreateDialogProc, 0)) {}
    // Tests put the object in an inner block so that the dialog window is gone before they check
    // the strip.
    ~CreateTabDialog() { DestroyWindow(dialog); }
    void type(const char* name) { SetDlgItemTextA(dialog, IDC_TAB_CREATE_NAME, name); }
    // The zero high word of wParam means a button click. The message is sent, not posted, so the
    // dialog has finished with the input, including any message box, when this returns.
    void press() { SendMessageA(dialog, WM_COMMAND, IDC_TAB_CREATE_OK, 0); }
};

TEST_F(TabStripTest, CreateDialogCutsLongNamesAndRefusesBlanksAndDuplicates)
{
    addTabs({"Taken"});
    {
        CreateTabDialog create;
        ASSERT_NE(create.dialog, nullptr);
        // The dialog stays usable after a refusal: the same window takes a duplicate, then a name
        // with a leading blank, then a valid name.
        create.type("Taken");
        create.press();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, stringText(784));
        create.type(" Lead");
        create.press();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, stringText(785));
        // Neither refused press has added a tab.
        EXPECT_EQ(tabCount(strip), 1);
        // 40 digits go in and 29 come out: two full runs of 0 to 9, then 0 to 8.
        create.type("0123456789012345678901234567890123456789");
        create.press();
    }
    ASSERT_EQ(tabCount(strip), 2);
    EXPECT_EQ(tabName(strip, 1), "01234567890123456789012345678");
    // Without this, an empty string resource would equal an empty box text and the comparison
    // above would prove nothing.
    EXPECT_FALSE(stringText(784).empty());
}

TEST_F(TabStripTest, CreateDialogInViewModeRefusesAtOnce)
{
    setRunMode(ViewMode);
    // Creating the dialog is enough to raise the message; nothing is typed or pressed.
    CreateTabDialog create;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(868));
}

TEST_F(TabStripTest, AThirtyFirstTabIsRefusedWithAMessage)
{
    for (int i = 0; i < 30; ++i) {
        // addTab answers a negative number when it refuses, so positions 0 to 29 must all succeed
        // before the limit is tried.
        ASSERT_GE(addTab(strip, ("T" + std::to_string(i)).c_str(), 0), 0) << i;
    }
    EXPECT_LT(addTab(strip, "T30", 0), 0);
    // The command says so at once instead of opening the dialog.
    runTabCreateCommand(window);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "作成出来るタブは最大30個迄です\r\n既に30個作成されているため、追加出来ません");
    EXPECT_EQ(boxes[0].caption, "エラー");
    // MB_OK is 0, so the style of a box with a single OK button is the icon flag alone.
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(tabCount(strip), 30);
}

// Answers the rename dialog from inside its modal loop.
std::string renameTo;
// Runs when the dialog's own message loop dispatches the timer, while runTabCommand is still
// waiting for the dialog to close. The timer repeats, so a tick that comes before the dialog
// exists just returns and the next one tries again.
void CALLBACK answerRename(HWND, UINT, UINT_PTR id, DWORD)
{
    // A null title matches any dialog-class window, so the rename edit field is what identifies
    // the right one.
    HWND dialog = FindWindowA("#32770", nullptr);
    if (dialog == nullptr || GetDlgItem(dialog, IDC_TAB_RENAME_NAME) == nullptr) {
        return;
    }
    // Stopped before the press, so that no later tick answers a second time. A timer without a
    // window gets its id from the system, hence the `id` handed to the callback.
    KillTimer(nullptr, id);
    SetDlgItemTextA(dialog, IDC_TAB_RENAME_NAME, renameTo.c_str());
    SendMessageA(dialog, WM_COMMAND, IDC_TAB_RENAME_OK, 0);
}

TEST_F(TabStripTest, RenamingKeepsTheTabsCachedIconsUnderTheNewName)
{
    addTabs({"Old"});
    selectTab(strip, 0);
    const char icon[] = "pixels";
    // The tab's name is part of the cache path, so a rename has to carry the entries over or the
    // icons would be lost to the new name. The last argument, 0 or 1, picks one of two separate
    // sets, and both must follow.
    ASSERT_TRUE(storeEntry("Cache\\Old\\C:\\tools", "tool.exe", icon, sizeof icon, 0));
    ASSERT_TRUE(storeEntry("Cache\\Old\\C:\\tools", "tool.exe", icon, sizeof icon, 1));
    renameTo = "New";
    // Armed before the command, which returns only after the dialog has closed.
    SetTimer(nullptr, 0, 50, answerRename);
    runTabCommand(strip, RenameTabCommand);
    EXPECT_EQ(tabName(strip, 0), "New");
    EXPECT_TRUE(hasEntry("Cache\\New\\C:\\tools", "tool.exe", 0));
    EXPECT_TRUE(hasEntry("Cache\\New\\C:\\tools", "tool.exe", 1));
    EXPECT_FALSE(hasEntry("Cache\\Old\\C:\\tools", "tool.exe", 0));
    EXPECT_FALSE(hasRunMode(ModalDialogOpen));
    // Both sets are removed, so the entries do not remain for a later run.
    removeCacheDirectory(0, "Cache\\New");
    removeCacheDirectory(1, "Cache\\New");
}

TEST_F(TabStripTest, DeletingAfterYesSelectsThePreviousTabOrTheNewFirst)
{
    addTabs({"One", "Two", "Three"});
    selectTab(strip, 0);
    // Answering No leaves all three tabs in place.
    boxAnswer = IDNO;
    runTabCommand(strip, DeleteTabCommand);
    EXPECT_EQ(tabCount(strip), 3);
    boxAnswer = IDYES;
    // Deleting position 0 has no previous tab to fall back on, so Two, the new first, is selected.
    // Deleting position 1 afterwards selects position 0, the one before it.
    runTabCommand(strip, DeleteTabCommand);
    ASSERT_EQ(tabCount(strip), 2);
    EXPECT_EQ(tabName(strip, 0), "Two");
    EXPECT_EQ(current(), 0);
    selectTab(strip, 1);
    runTabCommand(strip, DeleteTabCommand);
    EXPECT_EQ(current(), 0);
    // MB_DEFBUTTON2 makes No the default, so pressing Enter without reading deletes nothing.
    EXPECT_EQ(boxes.back().style, static_cast<UINT>(MB_YESNO | MB_DEFBUTTON2));
}

TEST_F(TabStripTest, CaptionFontIsTheGothicFaceBoldWhenSelected)
{

    for (bool selected : {false, true}) {
        HFONT font = createTabCaptionFont(selected);
        LOGFONTA info = {};
        // GetObject gives back the description the font was created from, not the face the system
        // picks for it, so the test does not need that face installed.
        GetObjectA(font, sizeof info, &info);
        // A positive height asks for a cell height of 12; a negative one would ask for a character
        // height.
        EXPECT_EQ(info.lfHeight, 12);
        EXPECT_EQ(info.lfWeight, selected ? 800 : 400);
        EXPECT_EQ(info.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_STREQ(info.lfFaceName, "ＭＳ ゴシック");
        DeleteObject(font);
    }
}
}

namespace {
TEST_F(TabStripTest, CreateDialogNeverKeepsHalfATwoByteCharacter)
{
    {
        CreateTabDialog create;
        // "a" and 15 times "表" (two bytes each): the 29-byte cut falls inside the 15th.
        std::string name = "a";
        for (int i = 0; i < 15; ++i) {
            // Written as bytes, so the result does not depend on the source encoding. The second
            // byte, 0x5C, is also the ASCII backslash, so code that goes byte by byte could take
            // it for a separator.
            name += "\x95\x5c";
        }
        create.type(name.c_str());
        create.press();
    }
    ASSERT_EQ(tabCount(strip), 1);
    std::string expected = "a";
    // One byte for "a" and 14 x 2 for the whole characters make 29, the longest name the dialog
    // keeps.
    for (int i = 0; i < 14; ++i) {
        expected += "\x95\x5c";
    }
    EXPECT_EQ(tabName(strip, 0), expected);
}

// Chooses the second line of the tab picker from inside its modal loop.
void CALLBACK answerList(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", "タブ一覧");
    if (dialog == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    // LB_SETCURSEL sends no selection notice to the dialog, so the dialog learns of the choice
    // through the button press that follows. Index 1 is the second line.
    SendDlgItemMessageA(dialog, IDC_TAB_LIST, LB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, IDC_TAB_LIST_SELECT, 0);
}

void CALLBACK closeList(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", "タブ一覧");
    if (dialog == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    // The list is checked while it is still open. It has one line per tab and starts on the first,
    // although the run before chose the second.
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_TAB_LIST, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_TAB_LIST, LB_GETCURSEL, 0, 0), 0);
    SendMessageA(dialog, WM_COMMAND, IDC_TAB_LIST_CLOSE, 0);
}

TEST_F(TabStripTest, TabPickerAnswersTheChosenPositionOrMinusOne)
{
    addTabs({"One", "Two", "Three"});
    SetTimer(nullptr, 0, 50, answerList);
    // The answer is a zero-based position, so 0 is a valid choice and closing without one needs
    // -1.
    EXPECT_EQ(runTabListDialog(window), 1);
    SetTimer(nullptr, 0, 50, closeList);
    EXPECT_EQ(runTabListDialog(window), -1);
}
}

namespace {
// Ignores its argument, so whichever tab is asked about counts as syncing.
bool everyTabSyncing(int32_t) { return true; }

TEST_F(TabStripTest, SyncingTabsAreNeitherRenamedNorMovedAndSyncNeedsAPath)
{
    addTabs({"One", "Two"});
    selectTab(strip, 0);
    runTabCommand(strip, StartSyncCommand);  // no folder bound yet
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(796));

    // Declared before the pointer is replaced, so that the guard can put the original back when
    // the test ends, even after a failed assertion.
    RestoreGlobals restore(TabSync);
    TabSync.isTabSyncing = everyTabSyncing;
    runTabCommand(strip, RenameTabCommand);
    runTabCommand(strip, MoveTabRightCommand);
    // One box came from the missing folder, and the refused rename and the refused move add one
    // each.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, stringText(798));
    EXPECT_EQ(boxes[2].text, stringText(799));
    EXPECT_EQ(boxes[2].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(tabName(strip, 0), "One");
    EXPECT_FALSE(stringText(798).empty());
}

// Which tabs sync, and the stops and starts the tab strip asks for, in order.
struct SyncCalls {
    bool syncing[TabSlotCount] = {};
    std::string log;
};
// Global because the pointers in TabSync are plain functions and carry no context. Each test that
// uses it resets it first.
SyncCalls Sync;
bool tabInSync(int32_t tab) { return Sync.syncing[tab]; }
void stopSync(int32_t tab)
{
    // The flag changes along with the log, so a later isTabSyncing call sees the effect of the
    // stop, as it would with a real one.
    Sync.syncing[tab] = false;
    Sync.log += "stop " + std::to_string(tab) + ";";
}
bool startSync(int32_t tab)
{
    Sync.syncing[tab] = true;
    Sync.log += "start " + std::to_string(tab) + ";";
    return true;
}

TEST_F(TabStripTest, AMoveOntoASyncingNeighbourIsRefused)
{
    addTabs({"One", "Two", "Three"});
    RestoreGlobals restore(TabSync);
    Sync = SyncCalls();
    TabSync.isTabSyncing = tabInSync;
    Sync.syncing[1] = true;
    // Tab 0 moving right and tab 2 moving left both land on tab 1. Neither moved tab syncs itself,
    // so the refusal comes from the neighbour alone.
    for (int from : {0, 2}) {
        selectTab(strip, from);
        runTabCommand(strip, from == 0 ? MoveTabRightCommand : MoveTabLeftCommand);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, stringText(799));
    }
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(tabName(strip, 0), "One");
    EXPECT_EQ(tabName(strip, 1), "Two");
    EXPECT_EQ(tabName(strip, 2), "Three");
    selectTab(strip, 2);
    runTabCommand(strip, MoveTabRightCommand);  // no neighbour there: nothing, no message
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(TabStripTest, DeletingATabRestartsTheSyncingTabsBehindItAtTheirNewPlaces)
{
    addTabs({"Zero", "One", "Two", "Three", "Four"});
    RestoreGlobals restore(TabSync);
    Sync = SyncCalls();
    TabSync.isTabSyncing = tabInSync;
    TabSync.stopTabSync = stopSync;
    TabSync.startTabSync = startSync;
    Sync.syncing[0] = true;
    Sync.syncing[3] = true;
    // Doubles as a mark in the record: finding it at index 2 later shows that the whole sync
    // settings moved.
    std::strcpy(TabRecords[3].Sync.TabSyncDirPath, "C:\\watched");
    selectTab(strip, 1);
    boxAnswer = IDYES;
    runTabCommand(strip, DeleteTabCommand);
    ASSERT_EQ(tabCount(strip), 4);
    // The deleted tab is stopped even though it was not syncing. Tab 3 is stopped under its old
    // number and started as 2 once the records have closed the gap. Tab 0 lies in front of the
    // deleted one and is left alone.
    EXPECT_EQ(Sync.log, "stop 1;stop 3;start 2;");
    EXPECT_TRUE(Sync.syncing[0]);
    EXPECT_TRUE(Sync.syncing[2]);
    EXPECT_FALSE(Sync.syncing[3]);
    EXPECT_STREQ(TabRecords[2].Sync.TabSyncDirPath, "C:\\watched");  // the settings moved with it
    EXPECT_EQ(tabName(strip, 2), "Three");
}

TEST_F(TabStripTest, SyncAtStartToggles)
{
    addTabs({"One"});
    selectTab(strip, 0);
    runTabCommand(strip, SyncAtStartCommand);
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 1);
    HMENU menu = buildTabMenu();
    HMENU sync = nullptr;
    // GetSubMenu is null for plain items, so the sync submenu is found without relying on its
    // position; the last submenu met is the one kept.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetSubMenu(menu, i) != nullptr) {
            sync = GetSubMenu(menu, i);
        }
    }
    ASSERT_NE(sync, nullptr);
    EXPECT_NE(GetMenuState(sync, SyncAtStartCommand, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // Destroys the submenu too, so `sync` must not be used after this.
    DestroyMenu(menu);
    runTabCommand(strip, SyncAtStartCommand);
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 0);
}
}

namespace {
// A memory bitmap that stands in for the tab control's device context.
struct CaptionCanvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    CaptionCanvas()
    {
        HDC screen = GetDC(nullptr);
        // A new memory context holds a 1 x 1 monochrome bitmap. The canvas bitmap is therefore
        // made from the screen's context; made from `dc`, it would have no colours.
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 378, 100);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~CaptionCanvas()
    {
        // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    void fill(COLORREF colour)
    {
        RECT all = {0, 0, 378, 100};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
};

// The control's owner-draw request for one tab, sent the way the control sends it.
void drawCaption(HWND window, HWND strip, CaptionCanvas& canvas, int slot, RECT rect, bool selected)
{
    // Owner-draw requests go to the control's parent, so the message is sent to the main window,
    // with the control id both in wParam and in the structure. It is sent, so the canvas is
    // finished on return.
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_TAB;
    item.CtlID = 3;
    item.itemID = static_cast<UINT>(slot);
    item.itemState = selected ? ODS_SELECTED : 0;
    item.hwndItem = strip;
    item.hDC = canvas.dc;
    item.rcItem = rect;
    SendMessageA(window, WM_DRAWITEM, 3, reinterpret_cast<LPARAM>(&item));
}

bool compositionOn() { return true; }
bool compositionOff() { return false; }

int savedBackgroundKind()
{
    // Cleared first, so the value read back can come only from this save. The answer is -1 when
    // the section, the key or its number is missing, which matches no expected kind.
    clearSettingsDocument();
    saveTabInfo();
    CIniSection* section = SettingsDocument.findSection("TabInfo");
    const CIniKey* key = section != nullptr ? section->findKey("TabDrawUseColor_0") : nullptr;
    int32_t kind = -1;
    if (key == nullptr || !key->getInt(&kind)) {
        return -1;
    }
    return kind;
}

struct CaptionTest : TabStripTest {
    void TearDown() override
    {
        // savedBackgroundKind leaves a filled document behind, which would otherwise reach the
        // next test.
        clearSettingsDocument();
        TabStripTest::TearDown();
    }
    RestoreGlobals<TestSystem> restoreSystem{TestSystemInUse};
};

TEST_F(CaptionTest, BackgroundFollowsTheFillKindAndADesktopUnderCompositionBecomesTheGradient)
{
    addTabs({"One"});
    // Differs from the other colours used here, so a pixel that nobody painted can be recognised.
    const COLORREF marker = RGB(1, 2, 3);
    const COLORREF normal = RGB(10, 20, 30);
    const COLORREF start = RGB(200, 0, 0);
    const COLORREF centre = RGB(0, 200, 0);
    const COLORREF end = RGB(0, 0, 200);
    const COLORREF screen = RGB(0, 128, 255);
    // What the screen shows under the tab (the hidden window leaves the desktop there).
    moveToQuietPlace(window);
    POINT origin = {0, 0};
    // The desktop kind takes its pixels from the screen beneath the tab, so the patch is painted
    // at the strip's screen position. Its 378 x 40 pixels cover the tab rectangle up to (170, 28).
    ClientToScreen(strip, &origin);
    HDC desktop = GetDC(nullptr);
    RECT under = {origin.x, origin.y, origin.x + 378, origin.y + 40};
    HBRUSH paint = CreateSolidBrush(screen);
    FillRect(desktop, &under, paint);
    DeleteObject(paint);
    ReleaseDC(nullptr, desktop);

    // The tab at (50, 2) to (170, 28): 26 rows; the three-colour halves are 13 rows each.
    // Samples lie at the edges, away from the centred caption text.
    struct Sample {
        int x, y;
        COLORREF colour;
    };
    // Right and bottom are exclusive, so the last column is 169 and the last row 27. With three
    // colours the first half covers rows 2 to 14 and the second rows 15 to 27, so the centre
    // colour is expected on both sides of the seam, at 14 and at 15.
    struct Case {
        const char* what;
        uint8_t kind;
        int32_t vertical;
        bool (*composition)();
        Sample first, second;
        int kindAfter;
    } cases[] = {
        {"plain colour", 1, 1, compositionOff, {52, 2, normal}, {52, 27, normal}, 1},
        {"two colours, vertical", 2, 1, compositionOff, {52, 2, start}, {52, 27, end}, 2},
        {"two colours, horizontal", 2, 0, compositionOff, {50, 15, start}, {169, 15, end}, 2},
        {"three colours", 3, 1, compositionOff, {52, 2, start}, {52, 14, centre}, 3},
        {"three colours, second half", 3, 1, compositionOff, {52, 15, centre}, {52, 27, end}, 3},
        {"the desktop", 4, 1, compositionOff, {52, 2, screen}, {168, 27, screen}, 4},
        {"the desktop under composition", 4, 1, compositionOn, {52, 2, start}, {52, 27, end}, 3},
        {"any other kind keeps the control's image", 0, 1, compositionOff, {52, 2, marker}, {168, 27, marker}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabDrawSettings& draw = TabRecords[0].Draw;
        draw.TabDrawUseColor = c.kind;
        draw.TabGradDrawHeight = c.vertical;
        draw.TabColorNormal = normal;
        draw.TabColorGradientStart = start;
        draw.TabColorGradientCenter = centre;
        draw.TabColorGradientEnd = end;
        TestSystemInUse.compositionEnabled = c.composition;
        CaptionCanvas canvas;
        canvas.fill(marker);
        drawCaption(window, strip, canvas, 0, RECT{50, 2, 170, 28}, false);
        EXPECT_EQ(canvas.at(c.first.x, c.first.y), c.first.colour);
        EXPECT_EQ(canvas.at(c.second.x, c.second.y), c.second.colour);
        EXPECT_EQ(canvas.at(49, 15), marker) << "nothing outside the tab";
        // Drawing can change the record itself: kind 4 under composition becomes 3, and the next
        // check finds the new kind in the saved settings as well.
        EXPECT_EQ(draw.TabDrawUseColor, c.kindAfter);
        EXPECT_EQ(savedBackgroundKind(), c.kindAfter);
    }
    // Has the screen redrawn, so the painted patch does not stay for later tests.
    InvalidateRect(nullptr, &under, TRUE);
}

TEST_F(CaptionTest, TextIsCentredInTheTab)
{
    addTabs({"Centre", "Other"});
    TabDrawSettings& draw = TabRecords[1].Draw;
    draw.TabDrawUseColor = 1;
    // Background and canvas are both white, so any other pixel belongs to the text.
    draw.TabColorNormal = RGB(255, 255, 255);
    struct Case {
        RECT rect;
        bool selected;
    } cases[] = {
        {{50, 2, 170, 28}, false},
        {{200, 10, 370, 90}, true},
    };
    for (const Case& c : cases) {
        CaptionCanvas canvas;
        canvas.fill(RGB(255, 255, 255));
        drawCaption(window, strip, canvas, 1, c.rect, c.selected);
        // The bounds start inside out, so the first ink pixel sets all four. With no ink the width
        // stays negative, 50 - 170 = -120 in the first case, and the assertion below fails.
        int left = c.rect.right, right = c.rect.left, top = c.rect.bottom, bottom = c.rect.top;
        for (int y = c.rect.top; y < c.rect.bottom; ++y) {
            for (int x = c.rect.left; x < c.rect.right; ++x) {
                if (canvas.at(x, y) != RGB(255, 255, 255)) {
                    left = std::min(left, x);
                    // One past the ink, the same exclusive edge a RECT uses, so the two centres
                    // compare directly: 110 across for the tab from 50 to 170.
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        ASSERT_GT(right - left, 10) << "the name is drawn";
        // Side bearings and the space under the baseline move the ink a pixel or two.
        EXPECT_NEAR((left + right) / 2.0, (c.rect.left + c.rect.right) / 2.0, 3.0) << c.rect.left;
        EXPECT_NEAR((top + bottom) / 2.0, (c.rect.top + c.rect.bottom) / 2.0, 3.0) << c.rect.left;
    }
}
}

namespace {
// Tab switches with the grid connected the way the program connects it.
struct TabSwitchTest : TabStripTest {
    void SetUp() override
    {
        TabStripTest::SetUp();
        installGridParts();
        // The base SetUp has to run first, since the scroll bar must exist before it can be
        // subclassed.
        bar = MainChildren.ScrollBar;
        barProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(countRangeSettings)));
        // Static members outlive a test, so the count starts afresh here.
        rangeSettings = 0;
    }
    void TearDown() override
    {
        // The original procedure goes back before the base class tears the fixture down.
        SetWindowLongPtrA(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(barProcedure));
        TabStripTest::TearDown();
    }
    void addEntries(int tab, int count)
    {
        ItemFields fields = {};
        lstrcpyA(fields.FilePath, "C:\\nowhere\\entry.exe");
        for (int i = 0; i < count; ++i) {
            ASSERT_GE(addItem(fields, tab, 0, nullptr), 0);
        }
    }
    SCROLLINFO shown() const
    {
        SCROLLINFO info = {};
        // GetScrollInfo fails unless the structure's size is filled in.
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(bar, SB_CTL, &info);
        return info;
    }
    // Every SetScrollInfo on the bar arrives as SBM_SETSCROLLINFO.
    static LRESULT CALLBACK countRangeSettings(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Counted and then passed on, so the bar still takes the new range.
        if (message == SBM_SETSCROLLINFO) {
            ++rangeSettings;
        }
        return CallWindowProcA(barProcedure, window, message, wParam, lParam);
    }
    HWND bar = nullptr;
    static inline WNDPROC barProcedure = nullptr;
    static inline int rangeSettings = 0;
};

TEST_F(TabSwitchTest, TheScrollBarIsSetOnlyWhenTheNewTabNeedsAnotherRange)
{
    addTabs({"Forty", "Also forty", "Three"});
    // 40 entries overrun the 30 cells by 10, which gives the range maximum of 2; three entries fit
    // and leave the bar disabled.
    addEntries(0, 40);  // 6 x 5 cells: two more rows
    addEntries(1, 40);
    addEntries(2, 3);
    selectTab(strip, 0);
    ASSERT_TRUE(IsWindowEnabled(bar));
    ASSERT_EQ(shown().nMax, 2);
    // The steps build on each other: each starts from the tab and bar state the last one left.
    // Going back from row 2 to the top costs one setting, while choosing the short tab twice costs
    // one the first time and none the second.
    struct Step {
        const char* what;
        int tab;
        int scrolledTo;  // rows scrolled before the switch
        int settings;
        bool enabled;
        int max;
    } steps[] = {
        {"same size", 1, 0, 0, true, 2},
        {"same size, scrolled: back to the top", 0, 2, 1, true, 2},
        {"fewer entries than cells", 2, 0, 1, false, 0},
        {"again fewer", 2, 0, 0, false, 0},
        {"more again", 1, 0, 1, true, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.scrolledTo > 0) {
            ASSERT_TRUE(setScrollPosition(step.scrolledTo));
        }
        // Reset after the scrolling, so only settings made by the switch itself are counted.
        rangeSettings = 0;
        selectTab(strip, step.tab);
        EXPECT_EQ(rangeSettings, step.settings);
        EXPECT_EQ(IsWindowEnabled(bar) != FALSE, step.enabled);
        EXPECT_EQ(shown().nMax, step.max);
        EXPECT_EQ(shown().nPos, 0);
        EXPECT_EQ(Grid.Scroll.Position, 0);
    }
}

TEST_F(TabSwitchTest, ASwitchLeavesTheScrollBarUnpaintedWhenItsRangeStays)
{
    addTabs({"One", "Two"});
    addEntries(0, 40);
    addEntries(1, 40);
    selectTab(strip, 0);
    moveToQuietPlace(window);
    // A hidden window collects no update region, so the window has to be visible for these checks.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Paints everything outstanding, so any region found later comes from the tab switch.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_FALSE(GetUpdateRect(bar, nullptr, FALSE));

    selectTab(strip, 1);
    // No message is handled between the switch and these queries, so the pending paints are still
    // there to be seen.
    EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE)) << "the grid shows the new tab";
    EXPECT_TRUE(GetUpdateRect(MainChildren.StatusBar, nullptr, FALSE)) << "so does the status bar";
    EXPECT_TRUE(GetUpdateRect(strip, nullptr, FALSE)) << "the strip marks its new selection";
    EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE)) << "the scroll bar shows the same range";
    ShowWindow(window, SW_HIDE);
}
}
