#pragma once
// The tab background dialog in the test process: a real main window with tabs, background
// holders, the region cache, and the dialog run modeless so the test can press its buttons.
// ChooseColorA and the file dialog are answered through TestSystemInUse.

#include <windows.h>

#include <string>

#include "cache/bitmap_holder.h"
#include "model/tab_record.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/tab_background_dialog.h"
#include "window_fixture.h"

class TabBackgroundDialogTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog for a tab. It stays hidden: hiding a shown window costs seconds
    // under Wine without a window manager.
    void open(int32_t tab);
    void click(int control);
    void setText(int control, const std::string& text);
    std::string text(int control) const;
    bool checked(int control) const { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
    bool enabled(int control) const { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }
    // Closing releases the previews (the window itself stays until the test destroys it).
    bool isOpen() const { return tabBackgroundDialogState(dialog) != nullptr && state().Preview.hasBitmap(); }
    const TabBackgroundDialogState& state() const { return *tabBackgroundDialogState(dialog); }
    COLORREF previewAt(int x, int y) const { return GetPixel(state().Preview.MemoryDC, x, y); }
    COLORREF sampleAt(int x, int y) const { return GetPixel(state().SelectionSample.MemoryDC, x, y); }

    // A picture file in the test's folder; its absolute path.
    std::string writePicture(const char* name, int width, int height, uint32_t colour);
    // The tab's settings point at the picture and its bitmap is loaded (with its region).
    void showPicture(int32_t tab, const std::string& path);
    bool hasRegionEntry(const std::string& path) const;
    CBitmapRgnDC& holder(int32_t tab) const { return *TabRecords[tab].Background; }

    HWND dialog = nullptr;
    std::string folder;
    RestoreGlobals<TestSystem> restoreSystem{TestSystemInUse};
};

// Finds a dialog of the thread by its caption (Shift-JIS), or null.
HWND findDialog(const char* caption);
// The tooltip window a dialog owns, or null.
HWND dialogTooltip(HWND dialog);
