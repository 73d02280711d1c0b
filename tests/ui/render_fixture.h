#pragma once
// A grid scene for drawing tests: buffers that can be read back, a current tab with its
// drawing settings, and fake entries whose icons are solid squares of a known colour.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include "model/tab_record.h"
#include "support/restore_globals.h"
#include "ui/grid_layout.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"

namespace render_test {

constexpr COLORREF IconColour = RGB(250, 10, 200);

struct Scene {
    int32_t tab = 0;                 // -1: no tab
    int32_t entries = 0;             // entries of the tab
    int32_t missingFrom = 1 << 30;   // entries from this index have no file
    TabDrawSettings draw = {};
    RenderBuffer picture;            // the tab's background bitmap, when made
    HRGN pictureRegion = nullptr;
    std::atomic<int> iconRequests{0};
    bool lastRequestSmall = false;
    std::function<void()> duringIcon;  // runs inside every icon request
};
extern Scene* CurrentScene;

// Fills a buffer with one colour.
void fillBuffer(RenderBuffer& buffer, COLORREF colour);
// A solid square icon of that colour (DestroyIcon after use).
HICON solidIcon(int size, COLORREF colour);
// Default drawing settings of a new tab.
TabDrawSettings newTabLook();

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The composite buffer's pixel at grid coordinates.
    COLORREF at(int x, int y) const { return GridSurfaces.Composite.pixel(x, y); }

    Scene scene;
    RestoreGlobals<GridSources> restoreLinks{GridLinks};
};

}  // namespace render_test
