#include "launch/launch_path.h"

#include <windows.h>

#include "base/shortcut_path.h"
#include "launch/shortcut_resolve.h"
#include "settings/settings_tables.h"

namespace {
// Under the link check a shortcut counts only when its target can be read and exists.
bool shortcutTargetExists(const char* shortcut)
{
    ResolvedShortcut resolved{};
    return resolveShortcut(shortcut, &resolved) == 1 && launchPathExists(resolved.TargetPath);
}
}

bool launchPathExists(const char* path)
{
    return path != nullptr && path[0] != '\0' && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

const char* choosePathToStart(const char* absolutePath, const char* relativePath)
{
    const bool preferRelative = InfoSettings.PriolityRelative != 0;
    if (InfoSettings.CheckExecuteAttributes == 0) {
        if (preferRelative && launchPathExists(relativePath)) {
            return relativePath;
        }
        return absolutePath;
    }
    const char* chosen = nullptr;
    if (!launchPathExists(absolutePath)) {
        chosen = launchPathExists(relativePath) ? relativePath : nullptr;
    } else {
        chosen = (preferRelative && launchPathExists(relativePath)) ? relativePath : absolutePath;
    }
    if (chosen != nullptr && InfoSettings.CheckExecuteLinkAttributes != 0 && isShortcutPath(chosen) &&
        !shortcutTargetExists(chosen)) {
        return nullptr;
    }
    return chosen;
}
