#include "ui/help.h"

#include "launch/launch_request.h"
#include "win/program_windows.h"
#include "win/show_message.h"

void openHelp(HWND window)
{
    // The current directory is the program's folder.
    if (GetFileAttributesA(HelpFileName) == INVALID_FILE_ATTRIBUTES) {
        showMessage(window, ProgramInstance, CaptionError, MB_ICONHAND, HelpFileMissingMessage);
        return;
    }
    HWND owner = LaunchOwnerWindow != nullptr ? LaunchOwnerWindow : window;
    startLaunch(owner, HelpFileName, nullptr, nullptr, nullptr, 0);
}
