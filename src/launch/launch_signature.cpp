#include "launch/launch_signature.h"

#include <windows.h>

#include "base/shortcut_path.h"
#include "launch/shortcut_resolve.h"
#include "launch/signature.h"
#include "settings/settings_tables.h"

namespace {
// A path that does not exist counts as a folder here: there is nothing to verify.
bool isVerifiableFile(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}

LaunchSignatureResult checkLaunchSignature(const char* file)
{
    if (InfoSettings.ExecuteVerifyDegitalTrust == 0 || file == nullptr || !isVerifiableFile(file)) {
        return LaunchSignatureResult::Skipped;
    }
    const char* verified = file;
    ResolvedShortcut resolved{};
    if (isShortcutPath(file)) {
        if (resolveShortcut(file, &resolved) != 1 || !isVerifiableFile(resolved.TargetPath)) {
            return LaunchSignatureResult::Passed;
        }
        verified = resolved.TargetPath;
    }
    CFileDegitalTrust trust;
    if (!trust.load()) {
        return LaunchSignatureResult::Passed;
    }
    trust.setFileName(verified);
    return trust.verify() == SignatureFailed ? LaunchSignatureResult::Failed : LaunchSignatureResult::Passed;
}
