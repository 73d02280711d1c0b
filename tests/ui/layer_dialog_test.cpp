// The layer view: when it may be shown, where, its shape, and how it stands in for the
// selected cell.
#include "states_fixture.h"

#include <cstdio>
#include <memory>

#include "base/run_mode.h"
#include "cache/drawable_icons.h"
#include "cache/picture_sizes.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/recording_shell.h"
#include "support/test_files.h"
#include "ui/after_dialog.h"
#include "ui/grid_layout.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "win/scoped_win.h"

namespace {
constexpr COLORREF IconRed = RGB(200, 20, 20);

// The 32 x 32 pictures of an entry: one colour, with the left half transparent unless
// `whole` (black under the mask: the screen stays as it is).
struct EntryPictures {
    IconPicture colour;
    IconPicture mask;
};

// Fills one colour and one mask buffer, row by row from the top. Pixel (4, 16) has index 16 * 32 +
// 4 = 516, so its colour starts at byte 2064 and its mask at byte 1032. With `whole` false,
// columns 0 to 15 are transparent and 16 to 31 opaque.
EntryPictures makePictures(bool whole, COLORREF colour)
{
    // The trailing () zeroes both buffers. The loop relies on it: a transparent pixel never writes
    // its colour, and an opaque one never writes its mask.
    std::shared_ptr<uint8_t[]> colourBytes(new uint8_t[colourPictureBytes(LargeIconSize)]());
    std::shared_ptr<uint8_t[]> maskBytes(new uint8_t[maskPictureBytes(LargeIconSize)]());
    for (int y = 0; y < LargeIconSize; ++y) {
        for (int x = 0; x < LargeIconSize; ++x) {
            const int pixel = y * LargeIconSize + x;
            if (!whole && x < LargeIconSize / 2) {
                maskBytes[pixel * 2] = 0xFF;
                maskBytes[pixel * 2 + 1] = 0x7F;
                continue;
            }
            // Blue comes first in memory, the reverse of the argument order of RGB(). The fourth
            // byte stays 0.
            colourBytes[pixel * 4] = GetBValue(colour);
            colourBytes[pixel * 4 + 1] = GetGValue(colour);
            colourBytes[pixel * 4 + 2] = GetRValue(colour);
        }
    }
    return {colourBytes, maskBytes};
}

// Every entry of tab 0 shows these pictures.
void showPictures(const EntryPictures& pictures)
{
    // The entries receive the same colour and mask, so moving from cell to cell changes the place
    // of the view but not its picture.
    for (int32_t i = 0; i < itemCount(0); ++i) {
        ItemRecord& entry = *itemAt(0, i);
        entry.LargeIcon = pictures.colour;
        entry.LargeIconMask = pictures.mask;
    }
}

class LayerDialogTest : public StatesTest {
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        // One tab with a row of entries, each with the half-transparent picture.
        addTabs({"Main"});
        selectTab(strip, 0);
        for (int i = 0; i < 6; ++i) {
            ItemFields fields = {};
            std::snprintf(fields.FilePath, sizeof fields.FilePath, "C:\\Tools\\app%d.exe", i);
            std::snprintf(fields.Name, sizeof fields.Name, "app%d.exe", i);
            fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
            // The returned index must equal i, because the tests count on entry n lying in column
            // n of the single row.
            ASSERT_EQ(addItem(fields, 0, 0, nullptr), i);
        }
        showPictures(halfPictures);
        // From here on SetUp creates the state in which the view is usable: switched on, status
        // bar off both as a setting and as a window, and a grid of one row. Tests then break one
        // condition at a time.
        InfoSettings.LayerShow = 1;
        InfoSettings.StatusBarShow = 0;
        ShowWindow(MainChildren.StatusBar, SW_HIDE);
        Grid.Layout = {60, 60, 6, 1};
        // Column 2 of row 0 is the third cell, which shows entry 2.
        Grid.Cursor = {2, 0};
        moveWindowTo(200, 300);
    }
    void TearDown() override
    {
        clearItemStore();
        releaseDrawableIcons();
        StatesTest::TearDown();
    }
    RECT layerRect() const
    {
        RECT rect = {};
        GetWindowRect(layer, &rect);
        return rect;
    }
    // Computed anew at each call from the current frame, layout and cursor. It uses the placement
    // function itself, so the window tests check only that the view follows it; the coordinates
    // are checked by the LayerDialogPlace test.
    POINT expectedPlace() const { return layerDialogPlace(frame(), workArea(), Grid.Layout, Grid.Cursor); }

    const EntryPictures halfPictures = makePictures(false, IconRed);
    const EntryPictures wholePictures = makePictures(true, RGB(20, 20, 200));
};

// The 32 pixel view is centred on its cell along the row or column and straddles the window's edge
// by half its size. For the last cell of the row, x = 100 + 5 * 60 + (60 - 32) / 2 = 414 and y =
// 500 - 16 = 484. For the first cell of the column, x = 300 - 16 = 284 and y = 100 + 14 = 114.
TEST(LayerDialogPlace, AboveOrBelowARowBesideAColumnAndInsideTheWorkArea)
{
    const RECT work = {0, 0, 1280, 1024};
    // At the edge of the work area the view changes sides. With the window's top at 16 the place
    // above would be 16 - 16 = 0, which already counts as too close, so y becomes 76 - 16 = 60. A
    // column at the left edge gets x = 40 - 16 = 24 in the same way.
    struct Case {
        const char* what;
        RECT main;
        GridLayout layout;
        GridCursor cursor;
        POINT expected;
    } cases[] = {
        {"row, first cell", {100, 500, 460, 560}, {60, 60, 6, 1}, {0, 0}, {114, 484}},
        {"row, last cell", {100, 500, 460, 560}, {60, 60, 6, 1}, {5, 0}, {414, 484}},
        {"row at the top of the work area: below it", {100, 0, 460, 60}, {60, 60, 6, 1}, {1, 0}, {174, 44}},
        {"row touching the top by 16 pixels: below it", {100, 16, 460, 76}, {60, 60, 6, 1}, {0, 0}, {114, 60}},
        {"column, first cell", {300, 100, 340, 460}, {40, 60, 1, 6}, {0, 0}, {284, 114}},
        {"column, last cell", {300, 100, 340, 460}, {40, 60, 1, 6}, {0, 5}, {284, 414}},
        {"column at the left of the work area: right of it", {0, 100, 40, 460}, {40, 60, 1, 6}, {0, 2}, {24, 234}},
        {"one cell counts as a row", {100, 500, 160, 560}, {60, 60, 1, 1}, {0, 0}, {114, 484}},
    };
    for (const Case& c : cases) {
        const POINT place = layerDialogPlace(c.main, work, c.layout, c.cursor);
        EXPECT_EQ(place.x, c.expected.x) << c.what;
        EXPECT_EQ(place.y, c.expected.y) << c.what;
    }
}

TEST_F(LayerDialogTest, UsableOnlyForOneRowOrColumnWithoutStatusBarOrDialog)
{
    // Each refused case differs from "one row" in a single condition, so a failure points at that
    // condition. The status bar appears twice because its setting and its actual visibility each
    // rule the view out.
    struct Case {
        const char* what;
        int32_t layerShow;
        GridLayout layout;
        int32_t statusBarSetting;
        bool statusBarVisible;
        uint32_t flags;
        bool usable;
    } cases[] = {
        {"one row", 1, {60, 60, 6, 1}, 0, false, 0, true},
        {"one column", 1, {60, 60, 1, 6}, 0, false, 0, true},
        {"switched off", 0, {60, 60, 6, 1}, 0, false, 0, false},
        {"rows and columns", 1, {60, 60, 6, 2}, 0, false, 0, false},
        {"status bar enabled", 1, {60, 60, 6, 1}, 1, false, 0, false},
        {"status bar visible", 1, {60, 60, 6, 1}, 0, true, 0, false},
        {"modal dialog open", 1, {60, 60, 6, 1}, 0, false, ModalDialogOpen, false},
    };
    for (const Case& c : cases) {
        InfoSettings.LayerShow = c.layerShow;
        Grid.Layout = c.layout;
        InfoSettings.StatusBarShow = c.statusBarSetting;
        ShowWindow(MainChildren.StatusBar, c.statusBarVisible ? SW_SHOW : SW_HIDE);
        RunModeFlags = c.flags;
        EXPECT_EQ(layerDialogUsable(), c.usable) << c.what;
        // layerDialogUsable only answers; refreshLayerDialog acts on the same conditions. The view
        // must therefore appear and vanish in step with the answer, whatever the case before left
        // on the screen.
        refreshLayerDialog();
        EXPECT_EQ(IsWindowVisible(layer) != FALSE, c.usable) << c.what;
    }
}

TEST_F(LayerDialogTest, ShownAtItsPlaceWithTheIconsShapeAsRegion)
{
    refreshLayerDialog();
    ASSERT_TRUE(IsWindowVisible(layer));
    EXPECT_TRUE(IsWindowEnabled(layer));
    const RECT rect = layerRect();
    const POINT place = expectedPlace();
    EXPECT_EQ(rect.left, place.x);
    EXPECT_EQ(rect.top, place.y);
    EXPECT_EQ(rect.right - rect.left, 32);
    EXPECT_EQ(rect.bottom - rect.top, 32);

    // GetWindowRgn copies into a region that already exists, so an empty one is created first. It
    // returns ERROR when the window has no region at all.
    ScopedGdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(layer, region.get()), ERROR);
    // Region coordinates start at the window's own corner. The transparent half ends at x = 16, so
    // x = 24 lies in the opaque half and x = 4 in the cut one.
    EXPECT_TRUE(PtInRegion(region.get(), 24, 16)) << "the icon's opaque half";
    EXPECT_FALSE(PtInRegion(region.get(), 4, 16)) << "the colour key is cut away";

    // What the screen shows there: the icon's colour on its opaque half.
    UpdateWindow(layer);
    pump();
    // A null window gives the device context of the whole screen, hence the screen coordinates of
    // the view in the two checks below.
    ScopedWindowDc screen(nullptr);
    EXPECT_EQ(GetPixel(screen.get(), rect.left + 24, rect.top + 16), IconRed);
    // What lies behind the view is not known here, so the check is only that the key colour does
    // not show.
    EXPECT_NE(GetPixel(screen.get(), rect.left + 4, rect.top + 16), LayerColourKey);
}

TEST_F(LayerDialogTest, HidesWhenTheStatusBarComesOrTheGridGrows)
{
    for (int step = 0; step < 3; ++step) {
        // Each round first undoes what the previous one broke: the status bar setting after step
        // 0, the three rows after step 1. The ASSERT proves that the view was up before it is
        // expected to go.
        InfoSettings.StatusBarShow = 0;
        Grid.Layout = {60, 60, 6, 1};
        ShowWindow(window, SW_SHOW);
        refreshLayerDialog();
        ASSERT_TRUE(IsWindowVisible(layer)) << step;
        if (step == 0) {
            InfoSettings.StatusBarShow = 1;
        } else if (step == 1) {
            Grid.Layout = {60, 60, 6, 3};
        } else {
            ShowWindow(window, SW_HIDE);
        }
        refreshLayerDialog();
        EXPECT_FALSE(IsWindowVisible(layer)) << step;
    }
}

TEST_F(LayerDialogTest, MovingAcrossCellsWithOneIconBuildsTheRegionOnce)
{
    refreshLayerDialog();
    // Taken after the first refresh and compared relatively, since the counter may already hold
    // builds from earlier refreshes.
    const uint32_t first = LayerImage.RegionBuilds;
    // Six refreshes, one for each column. The view has to move each time while the build count
    // stands still.
    for (int32_t column = 0; column < Grid.Layout.Columns; ++column) {
        Grid.Cursor = {column, 0};
        refreshLayerDialog();
        EXPECT_EQ(layerRect().left, expectedPlace().x) << column;
    }
    EXPECT_EQ(LayerImage.RegionBuilds, first) << "the same picture spares the region";
    showPictures(wholePictures);
    refreshLayerDialog();
    EXPECT_EQ(LayerImage.RegionBuilds, first + 1) << "another picture gets its own region";
    // The counter alone would not show that the new region reached the window. Point (4, 16) was
    // cut away under the half picture and must be inside now.
    ScopedGdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(layer, region.get()), ERROR);
    EXPECT_TRUE(PtInRegion(region.get(), 4, 16)) << "the whole icon is opaque";
}

TEST_F(LayerDialogTest, ClicksOnTheViewActLikeClicksOnTheCell)
{
    // The cursor's cell (the third) holds an entry whose file the shell is asked to start.
    resetLaunchSettings();
    RecordingShell shell;
    const std::string folder = freshFolder(currentFolder(), "layer_entries");
    ASSERT_FALSE(folder.empty());
    const std::string started = folder + "\\app2.exe";
    ASSERT_TRUE(writeFileBytes(started, "x"));
    ItemRecord* third = itemAt(0, 2);
    ASSERT_NE(third, nullptr);
    // The path is changed directly in the stored record, so a launch of cell 2 leads to the file
    // just written.
    std::snprintf(third->FilePath, sizeof third->FilePath, "%s", started.c_str());
    refreshLayerDialog();
    ASSERT_TRUE(IsWindowVisible(layer));
    // The pointer over the view, which counts as over the grid.
    const RECT view = layerRect();
    // The real pointer is moved as well, because a sent message carries its own coordinates but
    // leaves the pointer where it was. The (16, 16) sent below is the middle of the view in its
    // client coordinates.
    SetCursorPos((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    SendMessageA(layer, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(16, 16));
    pump();
    // The calls are counted over the whole test: 1 after this double click, 2 after the next pair,
    // and a third must not come.
    ASSERT_TRUE(shell.waitForCalls(1, 20000)) << "a double click on the view launches the entry";
    EXPECT_EQ(shell.calls()[0].file, started);

    // The first click on the cell, the second on the view that appeared under the pointer.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(130, 20));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(130, 20));
    // x = 130 lies in the third cell, which spans 120 to 179. This press on another window has to
    // count as the second half of the double click begun there.
    SendMessageA(layer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(16, 16));
    pump();
    EXPECT_TRUE(shell.waitForCalls(2, 20000));

    // Ages the remembered press instead of sleeping. With a double-click time of 500 ms it now
    // looks at least 1500 ms old, so the next press cannot pair with it.
    WindowDrag.PressTime -= GetDoubleClickTime() + 1000;
    SendMessageA(layer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(16, 16));
    pump();
    // Nothing more within a generous wait: a third start would have arrived by then.
    EXPECT_FALSE(shell.waitForCalls(3, 2000)) << "long after the click on the cell";
    removeTree(folder);
}

TEST_F(LayerDialogTest, MessagesOfTheViewByTheirTable)
{
    // Asks for 50 x 40 without moving the view. The view must hold on to 32 x 32 against a resize
    // from outside.
    SetWindowPos(layer, nullptr, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(layerRect().right - layerRect().left, 32) << "the size comes back";
    EXPECT_EQ(layerRect().bottom - layerRect().top, 32);

    // A result of 1 tells Windows that the background is dealt with, so nothing is erased before
    // the picture is drawn.
    EXPECT_EQ(SendMessageA(layer, WM_ERASEBKGND, 0, 0), 1);
    for (WPARAM notification : {1, 3, 5}) {
        EXPECT_EQ(SendMessageA(layer, WM_IME_NOTIFY, notification, 0), 1) << notification;
    }

    SendMessageA(layer, WM_KEYDOWN, VK_RIGHT, 0);
    MSG posted;
    // The key is passed on by posting, so it is found in the main window's queue without a pump.
    ASSERT_TRUE(takePosted(window, WM_KEYDOWN, &posted));
    EXPECT_EQ(posted.wParam, static_cast<WPARAM>(VK_RIGHT));
    SendMessageA(layer, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(300, 300));
    ASSERT_TRUE(takePosted(window, WM_MOUSEWHEEL, &posted));
    EXPECT_EQ(posted.lParam, MAKELPARAM(300, 300)) << "screen coordinates go on as they are";

    refreshLayerDialog();
    SendMessageA(layer, WM_ACTIVATE, WA_CLICKACTIVE, 0);
    // The way of activation is remembered for the moment when the main window loses its focus; see
    // the WM_KILLFOCUS test below.
    EXPECT_EQ(LayerActivation, static_cast<WPARAM>(WA_CLICKACTIVE));
    EXPECT_TRUE(IsWindowVisible(layer));
    ShowWindow(window, SW_HIDE);
    SendMessageA(layer, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(IsWindowVisible(layer)) << "activated while the main window is hidden";
}

TEST_F(LayerDialogTest, AfterADialogTheViewComesBackWhereItBelongs)
{
    // Hides the view although all its conditions hold, so only refreshAfterDialog can bring it
    // back.
    hideLayerDialog();
    refreshAfterDialog();
    EXPECT_TRUE(IsWindowVisible(layer));
    EXPECT_EQ(layerRect().left, expectedPlace().x);

    Grid.Layout = {60, 60, 6, 2};
    refreshAfterDialog();
    EXPECT_FALSE(IsWindowVisible(layer)) << "not in use for two rows";
}

TEST_F(LayerDialogTest, FocusLossHidesTheViewUnlessItWasClickedIntoFront)
{
    for (WPARAM activation : {WPARAM(0), WPARAM(WA_CLICKACTIVE)}) {
        // The round before may have hidden the view or shifted the focus, so each round builds the
        // full starting state again.
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        SetFocus(window);
        pump();
        refreshLayerDialog();
        ASSERT_TRUE(IsWindowVisible(layer));
        // Set by hand after the refresh, in place of a real WM_ACTIVATE to the view. A click on
        // the view takes the focus from the main window, and hiding it then would remove it under
        // the pointer.
        LayerActivation = activation;
        SendMessageA(window, WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(IsWindowVisible(layer) != FALSE, activation == WA_CLICKACTIVE) << activation;
    }
}

TEST_F(LayerDialogTest, AMovedWindowTakesAShownViewAlong)
{
    refreshLayerDialog();
    // No refresh follows the move, so the move itself has to carry the view along.
    moveWindowTo(260, 320);
    EXPECT_EQ(layerRect().left, expectedPlace().x);
    EXPECT_EQ(layerRect().top, expectedPlace().y);
    InfoSettings.LayerShow = 0;
    // Ten pixels further, because a move to the same position would send no move message and the
    // switched-off setting would go unnoticed.
    moveWindowTo(270, 320);
    EXPECT_FALSE(IsWindowVisible(layer));
}
}  // namespace
