#pragma once
// What the launch worker does with its copy of a request, callable on any thread.

#include <windows.h>

#include "launch/launch_request.h"

enum class LaunchOutcome {
    Started,          // the shell was called (it reports its own failures)
    NoPath,           // neither path could be started: message 786
    SignatureFailed,  // the signature did not verify: message 896
};

constexpr UINT LaunchNoFileMessage = 786;
constexpr UINT LaunchSignatureFailedMessage = 896;

// Decides the file, parameters and folder, checks the signature, and hands the file to
// the shell. The request's ExecuteInfo holds the shell call as it was made.
LaunchOutcome runLaunch(LaunchRequest& request);

// The module whose string table a box of the owner window uses (the program's own when
// the owner is none).
HINSTANCE launchOwnerInstance(HWND owner);

// The file to start and its parameters once the path is chosen: a bare drive ("C:" or
// "C:\") is opened by Explorer with the drive as parameter. False when it is no drive
// root or the Windows folder is unknown.
bool driveRootLaunch(const char* path, char* file, size_t fileCap, char* parameters, size_t parametersCap);
