/*
 * Draws the layer view's picture through drawLayerImage into a memory bitmap and checks its
 * pixels, the region made from it and the stored hash. The fixture gives each test a blank square
 * holder and a popup window, and the test picks the scene by its number of entries before drawing.
 * PlacedTimes is shared by the tests and counts the calls of the placing callback, so SetUp puts
 * it back to zero.
 */
#include "ui/render_layer.h"

#include <gtest/gtest.h>

#include "cache/bitmap_holder.h"
#include "render_fixture.h"

using render_test::IconColour;
using render_test::RenderFixture;

namespace {

int PlacedTimes = 0;
void countPlacing(HWND) { ++PlacedTimes; }

class LayerPicture : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        HDC screen = GetDC(nullptr);
        const int made = image.createBlank(screen, LayerImageSize, LayerImageSize, true);
        ReleaseDC(nullptr, screen);
        // Checked only after the screen DC is released, since a failed ASSERT leaves SetUp at
        // once.
        ASSERT_EQ(made, 1);
        state.Image = &image;
        layer = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 32, 32, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        PlacedTimes = 0;
    }
    void TearDown() override
    {
        DestroyWindow(layer);
        RenderFixture::TearDown();
    }
    COLORREF imagePixel(int x, int y) { return GetPixel(image.MemoryDC, x, y); }
    RECT windowRegionBox()
    {
        RECT box = {};
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        // GetWindowRgn copies into a region that must already exist. For a window without a region
        // it returns ERROR and the box stays zero, so a missing shape shows as width 0.
        if (GetWindowRgn(layer, region) != ERROR) {
            GetRgnBox(region, &box);
        }
        DeleteObject(region);
        return box;
    }

    CBitmapRgnDC image;
    LayerImageState state;
    HWND layer = nullptr;
};

}  // namespace

TEST_F(LayerPicture, TheCursorEntrysIconGivesPictureAndShape)
{
    scene.setEntries(1);
    Grid.Cursor = {0, 0};
    ASSERT_TRUE(drawLayerImage(state, layer, countPlacing));
    // Opposite corners of the 32 x 32 icon have its colour, so no edge is cut off the shape.
    EXPECT_EQ(imagePixel(0, 0), IconColour);
    EXPECT_EQ(imagePixel(31, 31), IconColour);
    const RECT box = windowRegionBox();
    EXPECT_EQ(box.right - box.left, 32);
    EXPECT_EQ(box.bottom - box.top, 32);
    EXPECT_EQ(PlacedTimes, 1);  // the large picture's colour above
}

TEST_F(LayerPicture, WithoutAnEntryTheKeyLeavesNoShape)
{
    scene.setEntries(0);
    ASSERT_TRUE(drawLayerImage(state, layer, nullptr));
    EXPECT_EQ(imagePixel(5, 5), LayerColourKey);
    ASSERT_NE(image.Region, nullptr);
    RECT box = {};
    // NULLREGION means a valid region without area; a null handle would give 0 instead.
    EXPECT_EQ(GetRgnBox(image.Region, &box), NULLREGION);  // every pixel is the key
}

TEST_F(LayerPicture, TheRegionIsRemadeOnlyWhenThePictureChanged)
{
    scene.setEntries(1);
    ASSERT_TRUE(drawLayerImage(state, layer, nullptr));
    HRGN first = image.Region;
    const uint32_t hash = state.LastHash;
    ASSERT_TRUE(drawLayerImage(state, layer, nullptr));
    EXPECT_EQ(image.Region, first);
    EXPECT_EQ(state.LastHash, hash);
    scene.setEntries(0);
    ASSERT_TRUE(drawLayerImage(state, layer, nullptr));
    // The hash proves the change. A handle value would not, because GDI may give a freed one out
    // again.
    EXPECT_NE(state.LastHash, hash);
}

TEST_F(LayerPicture, AHolderWithoutBitmapDrawsNothing)
{
    CBitmapRgnDC empty;
    LayerImageState none;
    none.Image = &empty;
    // A holder without a bitmap and a null holder both end in false, without a call of the
    // callback.
    EXPECT_FALSE(drawLayerImage(none, layer, countPlacing));
    none.Image = nullptr;
    EXPECT_FALSE(drawLayerImage(none, layer, countPlacing));
    EXPECT_EQ(PlacedTimes, 0);
}
