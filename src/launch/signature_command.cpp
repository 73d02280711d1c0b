#include "launch/signature_command.h"

#include <cstring>

#include "base/path_expand.h"
#include "base/text.h"
#include "launch/signature.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

constexpr UINT SetupFailedMessage = 895;

struct OutcomeMessage {
    UINT text;
    UINT caption;
    UINT style;
};

constexpr OutcomeMessage OutcomeMessages[] = {
    {893, CaptionNotice, 0},             // verified
    {894, CaptionNotice, 0},             // no signature
    {896, CaptionError, MB_ICONHAND},    // verification failed
    {897, CaptionNotice, 0},             // probably no signature
};

}

int runVerifySignatureCommand(HWND owner, const char* filePath, const char* displayName)
{
    CFileDegitalTrust trust;
    if (!trust.load()) {
        showMessage(owner, ProgramInstance, CaptionError, MB_ICONHAND, SetupFailedMessage);
        return -1;
    }
    // The file a start would run: a path that does not expand into a path buffer names
    // no file, and is reported as not verifiable rather than verified under its raw text.
    char expanded[PathCapacity];
    if (filePath != nullptr &&
        expandEnvironmentPath(expanded, sizeof expanded, filePath, std::strlen(filePath)) == 0) {
        trust.setFileName(expanded);
    }
    int outcome = trust.verify();
    const OutcomeMessage& message = OutcomeMessages[outcome];
    showMessage(owner, ProgramInstance, message.caption, message.style, message.text,
                displayName != nullptr ? displayName : "");
    return outcome;
}
