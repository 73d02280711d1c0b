/*
 * Checks the scope guards for GDI objects, selections, kernel handles and menus by asking Windows
 * about the raw handle after the guard has let go. Each test keeps that raw value beside the
 * guard, since the guard itself is gone or empty by then.
 */
#include "win/scoped_win.h"

#include <gtest/gtest.h>

TEST(ScopedWin, ObjectsAreFreedAndSelectionsUndoneWhenTheScopeEnds)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    HBITMAP first = CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP second = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HGDIOBJ original = GetCurrentObject(dc, OBJ_BITMAP);
    {
        ScopedGdiObject<HBITMAP> owned(first);
        // Declared after owned and therefore destroyed first: the bitmap must be out of the DC
        // before it is deleted.
        ScopedSelection selected(dc, owned.get());
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), first);
        // A second selection must not change what is restored at the end, which is still the
        // original bitmap and not first.
        selected.select(second);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), second);
        selected.select(nullptr);  // nothing to select: nothing changes
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), second);
    }
    // The bitmap from before the first selection is back, and the owned one is gone.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), original);
    // GetObjectType gives 0 for a handle that is no longer valid. second was merely selected,
    // never owned, so it survives.
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_NE(GetObjectType(second), 0u);
    DeleteObject(second);
    DeleteDC(dc);
}

TEST(ScopedWin, ReleasedObjectsStayAndHandlesClose)
{
    HBRUSH kept = nullptr;
    {
        ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(RGB(1, 2, 3)));
        ASSERT_TRUE(brush);
        // release() hands the brush back to the caller, who must delete it.
        kept = brush.release();
        EXPECT_FALSE(brush);
    }
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BRUSH));
    DeleteObject(kept);

    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    {
        ScopedKernelHandle owned(event);
        DWORD flags = 0;
        EXPECT_TRUE(GetHandleInformation(owned.get(), &flags));
    }
    DWORD flags = 0;
    // The query fails on a closed handle, which proves that the scope closed it.
    EXPECT_FALSE(GetHandleInformation(event, &flags));
    ScopedKernelHandle none(INVALID_HANDLE_VALUE);  // "no handle": nothing is closed
    EXPECT_FALSE(none);

    ScopedMenu menu(CreatePopupMenu());
    ASSERT_TRUE(menu);
    HMENU raw = menu.get();
    menu.reset();
    EXPECT_FALSE(IsMenu(raw));
}
