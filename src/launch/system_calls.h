#pragma once
// The shell call of a start; the test support library links its own definition of this
// function in place of this file's, to watch what would be started.

#include <windows.h>
#include <shellapi.h>

BOOL launchShellExecute(SHELLEXECUTEINFOA* info);
