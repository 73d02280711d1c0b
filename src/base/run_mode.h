#pragma once
// Run-mode and activity flags, owned by the main thread (read and written only there).

#include <cstdint>

enum RunModeFlag : uint32_t {
    ShownAtCursor = 0x001,
    AutoHideActive = 0x002,
    ModalDialogOpen = 0x004,
    MenuLoopActive = 0x008,
    MobileMode = 0x010,
    ViewMode = 0x020,
    OnCdRomDrive = 0x040,
    CommandInProgress = 0x080,
    OnRemovableDrive = 0x100,
    EndSessionReceived = 0x200,
};

extern uint32_t RunModeFlags;

inline bool hasRunMode(uint32_t flags) { return (RunModeFlags & flags) != 0; }
inline void setRunMode(uint32_t flags) { RunModeFlags |= flags; }
inline void clearRunMode(uint32_t flags) { RunModeFlags &= ~flags; }
