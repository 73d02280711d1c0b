#include "popup/hook_parts.h"

#include "app/lifecycle_hooks.h"
#include "app/startup.h"
#include "popup/hook_loader.h"
#include "ui/window_parts.h"

namespace {
void startMainWindowHook()
{
    startMouseHook(MainWindow, ProgramInstance);
}
}

void installHookLibraryParts()
{
    fillPart(LifecycleHooksInUse.loadMouseHook, startMainWindowHook);
    fillPart(LifecycleHooksInUse.unloadMouseHook, unloadHookLibrary);
    fillPart(WindowParts.setHookMenuOpen, setHookMenuOpen);
}
