#include "ui/grid_parts.h"

#include <gtest/gtest.h>

#include "app/lifecycle_hooks.h"
#include "app/startup.h"
#include "model/tabs.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/window_parts.h"

namespace {

void ownNextStyle() {}

}  // namespace

TEST(GridParts, FillsTheGridHooksAndKeepsWhatOthersSet)
{
    const WindowPartHooks savedParts = WindowParts;
    const LifecycleHooks savedLifecycle = LifecycleHooksInUse;
    const GridSources savedLinks = GridLinks;
    WindowParts = WindowPartHooks{};
    LifecycleHooksInUse = LifecycleHooks{};
    GridLinks = GridSources{};
    WindowParts.nextStyle = ownNextStyle;

    installGridParts();
    EXPECT_EQ(WindowParts.paintGrid, paintGrid);
    EXPECT_EQ(WindowParts.nextStyle, ownNextStyle);
    for (const void* hook :
         {reinterpret_cast<const void*>(WindowParts.createBackBuffers), reinterpret_cast<const void*>(WindowParts.redrawGrid),
          reinterpret_cast<const void*>(WindowParts.onNavigationKey), reinterpret_cast<const void*>(WindowParts.switchToStyle),
          reinterpret_cast<const void*>(WindowParts.openStylePage), reinterpret_cast<const void*>(WindowParts.onDesktopRedrawTimer),
          reinterpret_cast<const void*>(WindowParts.drawStatusPart), reinterpret_cast<const void*>(LifecycleHooksInUse.applyStyle),
          reinterpret_cast<const void*>(LifecycleHooksInUse.restoreGridPosition),
          reinterpret_cast<const void*>(LifecycleHooksInUse.releaseGridResources),
          reinterpret_cast<const void*>(GridLinks.displayIcon), reinterpret_cast<const void*>(GridLinks.backgroundPicture)}) {
        EXPECT_NE(hook, nullptr);
    }
    EXPECT_EQ(GridLinks.MainWindow, &MainWindow);
    EXPECT_EQ(GridLinks.StatusBar, &MainChildren.StatusBar);
    EXPECT_EQ(GridLinks.TabStrip, &TabStrip.Window);
    EXPECT_EQ(GridLinks.timerProcedure, &LifecycleHooksInUse.timerProcedure);

    // Without a tab strip there is no current tab and nothing to draw from.
    EXPECT_EQ(gridCurrentTab(), -1);
    EXPECT_EQ(gridEntryCount(), 0);

    WindowParts = savedParts;
    LifecycleHooksInUse = savedLifecycle;
    GridLinks = savedLinks;
}
