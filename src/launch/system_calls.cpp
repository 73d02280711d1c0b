#include "launch/system_calls.h"

BOOL launchShellExecute(SHELLEXECUTEINFOA* info)
{
    return ShellExecuteExA(info);
}
