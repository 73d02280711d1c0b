/*
 * Runs the tab background dialog modeless on the test's own thread, over a main window with two
 * tabs and an emptied region cache. A test opens the dialog for one tab, drives it with messages
 * sent straight to its procedure, and reads results from its controls and state. Pictures are
 * written to a fresh folder and can be loaded into a tab beforehand, so the dialog starts with a
 * bitmap and region in place. The two free functions search the thread's top-level windows for
 * other dialogs and for a dialog's tooltip.
 */
#include "tab_background_fixture.h"

#include <commctrl.h>

#include "base/program_paths.h"
#include "base/text.h"
#include "cache/cache_store.h"
#include "cache/tab_backgrounds.h"
#include "settings/system_settings.h"
#include "support/test_bitmaps.h"
#include "support/test_files.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
struct FoundDialog {
    const char* caption;
    HWND found;
};

// Returning FALSE ends the enumeration, so the first visible match wins; with no match the
// caller's null stays. "#32770" is the system's dialog class. A caption over 127 bytes is cut by
// the buffer and cannot match.
BOOL CALLBACK matchDialog(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<FoundDialog*>(parameter);
    char className[16] = {};
    char caption[128] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string(className) == "#32770" && std::string(caption) == search->caption && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND findDialog(const char* caption)
{
    FoundDialog search = {caption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), matchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND dialogTooltip(HWND dialog)
{
    struct Search {
        HWND owner;
        HWND tooltip;
    } search = {dialog, nullptr};
    // A tooltip is a popup with an owner, not a child, so it turns up among the thread's windows
    // and is recognised by GW_OWNER.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM parameter) {
            auto* s = reinterpret_cast<Search*>(parameter);
            char name[32] = {};
            GetClassNameA(w, name, sizeof name);
            if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(w, GW_OWNER) == s->owner) {
                s->tooltip = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.tooltip;
}

void TabBackgroundDialogTest::SetUp()
{
    WindowTest::SetUp();
    installTabBackgroundHooks();
    // Holders are created only when slot 0 has none.
    if (TabRecords[0].Background == nullptr) {
        ASSERT_EQ(createTabBackgrounds(), 1);
    }
    clearArchive(RegionCacheArchive);
    SystemSettings.useCache = 1;
    copyText(ExecutableFolder, PathCapacity, programFolder().c_str());
    folder = freshFolder(programFolder(), "tabback_files");
    ASSERT_FALSE(folder.empty());
    addTabs({"One", "Two"});
    selectTab(strip, 0);
}

void TabBackgroundDialogTest::TearDown()
{
    // A test may already have destroyed the dialog. If not, it goes before the backgrounds are
    // deleted.
    if (dialog != nullptr && IsWindow(dialog)) {
        DestroyWindow(dialog);
    }
    deleteTabBackgrounds();
    clearArchive(RegionCacheArchive);
    WindowTest::TearDown();
}

void TabBackgroundDialogTest::open(int32_t tab)
{
    // The tab number reaches the dialog procedure as the lParam of WM_INITDIALOG.
    dialog = CreateDialogParamA(ProgramInstance, "TAB_BACKINFO_OPTION_DIALOG", window, tabBackgroundDialogProc, tab);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(tabBackgroundDialogState(dialog), nullptr);
    pump();
}

void TabBackgroundDialogTest::click(int control)
{
    // SendMessageA returns only after the procedure has handled the command, so results can be
    // checked at once.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0);
}

void TabBackgroundDialogTest::setText(int control, const std::string& value)
{
    SetDlgItemTextA(dialog, control, value.c_str());
}

std::string TabBackgroundDialogTest::text(int control) const
{
    char buffer[TabTextCapacity] = {};
    GetDlgItemTextA(dialog, control, buffer, sizeof buffer);
    return buffer;
}

// The width must be at least 2, or column 1 does not exist and no pixel is magenta.
std::string TabBackgroundDialogTest::writePicture(const char* name, int width, int height, uint32_t colour)
{
    const std::string path = folder + "\\" + name;
    // A magenta column gives the picture a region that differs from its rectangle.
    EXPECT_TRUE(writeFileBytes(path, bitmapFile24(width, height, [colour](int x, int) {
                                   return x == 1 ? 0xFF00FFu : colour;
                               })));
    return path;
}

void TabBackgroundDialogTest::showPicture(int32_t tab, const std::string& path)
{
    TabDrawSettings& draw = TabRecords[tab].Draw;
    draw.TabUseBitmap = 1;
    draw.TabUseBitmapRgn = 1;
    copyText(draw.TabBitmapPath, sizeof draw.TabBitmapPath, path.c_str());
    draw.TabBitmapRelative[0] = '\0';
    ASSERT_EQ(loadTabBackground(draw.TabBitmapPath, draw.TabBitmapRelative, tab, true), 1);
    ASSERT_NE(holder(tab).Region, nullptr);
}

bool TabBackgroundDialogTest::hasRegionEntry(const std::string& path) const
{
    char directory[PathCapacity];
    char name[PathCapacity];
    if (!regionCacheKey(path.c_str(), directory, name)) {
        return false;
    }
    // Held until return, so the directory found stays covered by the lock while its entry is
    // looked up.
    CacheLock lock;
    CDirectory* d = CacheArchives[RegionCacheArchive].findDirectory(directory);
    return d != nullptr && d->findEntry(name) != nullptr;
}
