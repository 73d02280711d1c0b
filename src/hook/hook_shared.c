#include "hook/hook_shared.h"

#include <stddef.h>

_Static_assert(sizeof(ZelkHookShared) == ZELK_HOOK_SHARED_SIZE, "the block is 24 bytes");
_Static_assert(offsetof(ZelkHookShared, hookHandle) == 0, "hook handle at 0");
_Static_assert(offsetof(ZelkHookShared, targetWindow) == 8, "target window at 8");
_Static_assert(offsetof(ZelkHookShared, actionMessage) == 16, "action message at 16");
_Static_assert(offsetof(ZelkHookShared, closeMenusFlag) == 20, "close-menus flag at 20");

HANDLE zelkCreateShared(void)
{
    return CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, ZELK_HOOK_SHARED_SIZE,
                              ZELK_HOOK_SHARED_NAME);
}

ZelkHookShared* zelkMapShared(HANDLE mapping)
{
    if (mapping == NULL) {
        return NULL;
    }
    return (ZelkHookShared*)MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, ZELK_HOOK_SHARED_SIZE);
}

int zelkOpenShared(ZelkSharedAccess* access)
{
    access->view = NULL;
    access->mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, ZELK_HOOK_SHARED_NAME);
    if (access->mapping == NULL) {
        return 0;
    }
    access->view = zelkMapShared(access->mapping);
    if (access->view == NULL) {
        CloseHandle(access->mapping);
        access->mapping = NULL;
        return 0;
    }
    return 1;
}

void zelkCloseShared(ZelkSharedAccess* access)
{
    if (access->view != NULL) {
        UnmapViewOfFile(access->view);
        access->view = NULL;
    }
    if (access->mapping != NULL) {
        CloseHandle(access->mapping);
        access->mapping = NULL;
    }
}
