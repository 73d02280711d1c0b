#include "render_fixture.h"

namespace render_test {

Scene* CurrentScene = nullptr;

void fillBuffer(RenderBuffer& buffer, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, buffer.Width, buffer.Height};
    FillRect(buffer.Dc, &all, brush);
    DeleteObject(brush);
}

HICON solidIcon(int size, COLORREF colour)
{
    RenderBuffer colourPart;
    RenderBuffer maskPart;
    colourPart.create(nullptr, size, size);
    maskPart.create(nullptr, size, size);
    fillBuffer(colourPart, colour);
    fillBuffer(maskPart, RGB(0, 0, 0));
    SelectObject(colourPart.Dc, colourPart.PreviousBitmap);
    SelectObject(maskPart.Dc, maskPart.PreviousBitmap);
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmColor = colourPart.Bitmap;
    info.hbmMask = maskPart.Bitmap;
    HICON icon = CreateIconIndirect(&info);
    colourPart.PreviousBitmap = nullptr;
    maskPart.PreviousBitmap = nullptr;
    return icon;
}

TabDrawSettings newTabLook()
{
    TabDrawSettings draw = {};
    setTabDrawDefaults(draw);
    return draw;
}

namespace {

int32_t sceneTab() { return CurrentScene->tab; }
int32_t sceneEntryCount(int32_t) { return CurrentScene->entries; }
TabDrawSettings* sceneDraw(int32_t) { return &CurrentScene->draw; }

bool sceneIcon(int32_t, int32_t index, bool small, CellIcon* icon)
{
    Scene& s = *CurrentScene;
    ++s.iconRequests;
    s.lastRequestSmall = small;
    if (s.duringIcon) {
        s.duringIcon();
    }
    if (index < 0 || index >= s.entries) {
        return false;
    }
    if (index >= s.missingFrom) {
        icon->Missing = true;
        return true;
    }
    icon->Icon = solidIcon(small ? 16 : 32, IconColour);
    return true;
}

void sceneReleaseIcon(CellIcon* icon)
{
    if (icon->Icon != nullptr) {
        DestroyIcon(icon->Icon);
    }
    *icon = CellIcon{};
}

bool scenePicture(int32_t, bool, BackgroundPicture* picture)
{
    Scene& s = *CurrentScene;
    if (!s.picture.ready()) {
        return false;
    }
    picture->Dc = s.picture.Dc;
    picture->Width = s.picture.Width;
    picture->Height = s.picture.Height;
    picture->Region = s.pictureRegion;
    return true;
}

}  // namespace

void RenderFixture::SetUp()
{
    CurrentScene = &scene;
    scene.draw = newTabLook();
    GridLinks = GridSources{};
    GridLinks.currentTab = sceneTab;
    GridLinks.entryCount = sceneEntryCount;
    GridLinks.drawSettings = sceneDraw;
    GridLinks.displayIcon = sceneIcon;
    GridLinks.releaseIcon = sceneReleaseIcon;
    GridLinks.backgroundPicture = scenePicture;
    Grid = standardGridState();
    ASSERT_TRUE(GridSurfaces.Background.create(nullptr, 378, 330));
    ASSERT_TRUE(GridSurfaces.Composite.create(nullptr, 378, 330));
    ASSERT_TRUE(GridSurfaces.Paint.create(nullptr, 360, 300));
}

void RenderFixture::TearDown()
{
    releaseDrawing();
    if (scene.pictureRegion != nullptr) {
        DeleteObject(scene.pictureRegion);
    }
    CurrentScene = nullptr;
}

}  // namespace render_test
