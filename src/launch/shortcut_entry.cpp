#include "launch/shortcut_resolve.h"

#include "base/shortcut_path.h"
#include "model/item_files.h"

int entryFromShortcut(ItemFields* out, const char* path, int32_t attribute, bool crossDrive)
{
    if (out == nullptr || path == nullptr || !isShortcutPath(path)) {
        return 0;
    }
    ResolvedShortcut resolved;
    // A link to something without a file path (a control panel item) gives no entry.
    if (resolveShortcut(path, &resolved) != 1 || resolved.TargetPath[0] == '\0') {
        return 0;
    }
    fillItemRecord(*out, resolved.TargetPath, resolved.Arguments, resolved.WorkingDirectory, 0, crossDrive);
    out->Attribute = attribute;
    return 1;
}
