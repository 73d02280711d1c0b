#pragma once
// A grid scene for drawing tests, built from the real owners: a tab strip with one tab, that
// tab's drawing settings and background holder, and entries in the item store whose icon
// pictures are solid squares of a known colour (large and small in different colours).
// Buffers can be read back.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "cache/bitmap_holder.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "support/restore_globals.h"
#include "ui/grid_layout.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace render_test {

constexpr COLORREF IconColour = RGB(250, 10, 200);       // the 32 x 32 pictures
constexpr COLORREF SmallIconColour = RGB(10, 230, 120);  // the 16 x 16 pictures

// Tab 0 of the strip with its entries and background.
class Scene {
public:
    TabDrawSettings& draw = TabRecords[0].Draw;

    // Makes tab 0 hold `count` entries with solid pictures (the earlier ones go).
    void setEntries(int32_t count);
    // Entries from this index on lose their pictures: they are drawn from the shell, which
    // ShellIconRequests counts.
    void dropPicturesFrom(int32_t index);
    // Entries from this index on are missing files.
    void markMissingFrom(int32_t index);
    // The strip loses its tab: no current tab.
    void noTab();
    // A background bitmap of one colour for tab 0, with an optional region (taken over).
    bool setPicture(int width, int height, COLORREF colour, HRGN region = nullptr);
    void release();

private:
    CBitmapRgnDC picture_;
};

// Fills a buffer with one colour.
void fillBuffer(RenderBuffer& buffer, COLORREF colour);
// Default drawing settings of a new tab.
TabDrawSettings newTabLook();

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The composite buffer's pixel at grid coordinates.
    COLORREF at(int x, int y) const { return GridSurfaces.Composite.pixel(x, y); }

    Scene scene;
    RestoreGlobals<GridWindowSide, TabStripState, ItemIconHooks, TabRecord> restoreOwners{
        GridWindowSideInUse, TabStrip, ItemIcons, TabRecords[0]};
    HWND stripParent = nullptr;
};

}  // namespace render_test
