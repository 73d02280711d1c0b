/*
 * Builds the global state that grid drawing tests read and takes it down again. SetUp prepares the
 * tab strip window, tab 0, its settings, the grid state and the buffers; a test then fills the
 * item store and the background through the scene before it draws. The scene writes straight into
 * TabRecords[0] and the item store, so drawing code sees changes on its next pass. TearDown
 * releases drawing, then the scene, then the windows.
 */
#include "render_fixture.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>

#include "cache/drawable_icons.h"
#include "cache/picture_sizes.h"
#include "win/scoped_win.h"

namespace render_test {

void fillBuffer(RenderBuffer& buffer, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, buffer.Width, buffer.Height};
    FillRect(buffer.Dc, &all, brush);
    DeleteObject(brush);
}

TabDrawSettings newTabLook()
{
    TabDrawSettings draw = {};
    setTabDrawDefaults(draw);
    return draw;
}

namespace {

// A colour picture (32 bits, 0x00RRGGBB) and an opaque mask (16 bits, 0x0000) of a size.
IconPicture solidColourPicture(int size, COLORREF colour)
{
    const size_t bytes = colourPictureBytes(size);
    std::shared_ptr<uint8_t[]> pixels(new uint8_t[bytes]);
    // Bytes lie blue first: IconColour, RGB(250, 10, 200), is stored as 200, 10, 250, 0.
    for (size_t i = 0; i < bytes; i += 4) {
        pixels[i] = GetBValue(colour);
        pixels[i + 1] = GetGValue(colour);
        pixels[i + 2] = GetRValue(colour);
        pixels[i + 3] = 0;
    }
    return pixels;
}

IconPicture opaqueMask(int size)
{
    const size_t bytes = maskPictureBytes(size);
    // The trailing parentheses zero the array, and zero bits are what make the mask opaque.
    std::shared_ptr<uint8_t[]> pixels(new uint8_t[bytes]());
    return pixels;
}

}  // namespace

void Scene::setEntries(int32_t count)
{
    // Removing at index 0 needs no index bookkeeping, as the later entries move down.
    while (itemCount(0) > 0) {
        removeItem(0, 0);
    }
    for (int32_t i = 0; i < count; ++i) {
        ItemFields fields = {};
        std::snprintf(fields.FilePath, sizeof fields.FilePath, "C:\\Tools\\app%d.exe", static_cast<int>(i));
        std::snprintf(fields.Name, sizeof fields.Name, "app%d.exe", static_cast<int>(i));
        fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
        const int32_t position = addItem(fields, 0, 0, nullptr);
        // Entry i must sit at position i, because tests address entries and cells by index.
        ASSERT_EQ(position, i);
        ItemRecord& entry = *itemAt(0, position);
        entry.LargeIcon = solidColourPicture(LargeIconSize, IconColour);
        entry.LargeIconMask = opaqueMask(LargeIconSize);
        entry.SmallIcon = solidColourPicture(SmallIconSize, SmallIconColour);
        entry.SmallIconMask = opaqueMask(SmallIconSize);
    }
}

void Scene::dropPicturesFrom(int32_t index)
{
    for (int32_t i = index; i < itemCount(0); ++i) {
        ItemRecord& entry = *itemAt(0, i);
        entry.LargeIcon = entry.LargeIconMask = entry.SmallIcon = entry.SmallIconMask = nullptr;
    }
}

void Scene::markMissingFrom(int32_t index)
{
    for (int32_t i = index; i < itemCount(0); ++i) {
        // Replaces the whole attribute but leaves the pictures in place.
        itemAt(0, i)->Attribute = ItemMissingAttribute;
    }
}

void Scene::noTab() { removeAllTabs(TabStrip.Window); }

bool Scene::setPicture(int width, int height, COLORREF colour, HRGN region)
{
    picture_.releaseAll();
    ScopedWindowDc screen(nullptr);
    if (!screen || !picture_.createBlank(screen.get(), width, height, true)) {
        return false;
    }
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, width, height};
    FillRect(picture_.MemoryDC, &all, brush);
    DeleteObject(brush);
    if (region != nullptr) {
        picture_.adoptRegion(region);
    }
    TabRecords[0].Background = &picture_;
    return true;
}

void Scene::release()
{
    // The record is a global and only borrows picture_, so its pointer goes before the holder is
    // emptied.
    TabRecords[0].Background = nullptr;
    picture_.releaseAll();
    clearItemStore();
    releaseDrawableIcons();
}

void RenderFixture::SetUp()
{
    GridWindowSideInUse = GridWindowSide{};
    ItemIcons = ItemIconHooks{};  // entries keep the pictures the tests give them
    TabRecords[0].Background = nullptr;
    clearItemStore();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    // Never shown; it exists to own the tab control, which Windows destroys along with it.
    stripParent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 378, 30, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(stripParent, nullptr);
    TabStrip = TabStripState{};
    TabStrip.Window = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | TCS_OWNERDRAWFIXED, 0, 0, 378, 30,
                                      stripParent, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(TabStrip.Window, nullptr);
    // The index must be 0, since scene.draw is bound to TabRecords[0].
    ASSERT_EQ(addTab(TabStrip.Window, "Tab1", 0), 0);
    ASSERT_EQ(currentTab(TabStrip.Window), 0);
    scene.draw = newTabLook();
    Grid = standardGridState();
    // Larger than the 360 x 300 grid, because backgrounds reach past it: tests read pixels at x
    // 361 and y 301.
    ASSERT_TRUE(GridSurfaces.Background.create(nullptr, 378, 330));
    ASSERT_TRUE(GridSurfaces.Composite.create(nullptr, 378, 330));
    ASSERT_TRUE(GridSurfaces.Paint.create(nullptr, 360, 300));
}

void RenderFixture::TearDown()
{
    releaseDrawing();
    scene.release();
    // TearDown also runs after a failed assertion in SetUp, when the window may not exist.
    if (stripParent != nullptr) {
        DestroyWindow(stripParent);
    }
}

}  // namespace render_test
