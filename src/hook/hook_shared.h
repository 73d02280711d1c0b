#pragma once
/* The 24-byte block that every copy of the hook library shares by name. The launcher
   writes it through the exports; the hook procedure reads it in whichever process
   receives mouse input. Plain C: this header is part of the library that runs in
   other programs' processes. */

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZELK_HOOK_SHARED_NAME "ZELK_HOOK_SHARED_X64"
#define ZELK_HOOK_SHARED_SIZE 24

/* Layout, little-endian and 64-bit: each field is one aligned word, so a reader in
   another process never sees half of a value. */
typedef struct ZelkHookShared {
    HHOOK hookHandle;    /* offset 0: the hook the launcher set, null when none */
    HWND targetWindow;   /* offset 8: receives the action message, null: nothing is posted */
    UINT actionMessage;  /* offset 16: posted on a wheel double click */
    LONG closeMenusFlag; /* offset 20: non-zero while a launcher menu is open */
} ZelkHookShared;

typedef struct ZelkSharedAccess {
    HANDLE mapping;
    ZelkHookShared* view;
} ZelkSharedAccess;

/* Creates the block in the paging file, or opens it when another copy created it. */
HANDLE zelkCreateShared(void);

/* Opens the block by name and maps all 24 bytes; 0 (and nothing held) on failure. */
int zelkOpenShared(ZelkSharedAccess* access);
void zelkCloseShared(ZelkSharedAccess* access);

/* Maps an open mapping handle; null on failure. */
ZelkHookShared* zelkMapShared(HANDLE mapping);

#ifdef __cplusplus
}
#endif
