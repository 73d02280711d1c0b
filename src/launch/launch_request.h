#pragma once
// Every start of a file goes through one request: the builder fills it on the heap and a
// short-lived worker thread owns it, so a slow network path or program start never
// blocks the window.

#include <windows.h>

#include <cstdint>

#include "base/text.h"

// Parameters may be the text of up to 1,024 bytes that dropped files make; the request
// is never stored, so it carries them whole instead of cutting them at 512.
constexpr size_t LaunchArgCapacity = 1025;

struct LaunchRequest {
    HWND Owner;                      // owner of the worker's message boxes and of the shell call
    char FilePath[PathCapacity];     // absolute path to start
    char Arg[LaunchArgCapacity];     // command-line parameters
    char WorkPath[PathCapacity];     // working folder
    char Relative[PathCapacity];     // the same target relative to the program folder
    SHELLEXECUTEINFOA ExecuteInfo;   // filled by the worker in its own copy
    int32_t AdminExecute;            // non-zero: the verb "runas"
};

// The owner put into every request: the main window, or a progress dialog while it is open.
extern HWND LaunchOwnerWindow;

// Fills a zeroed request, every text through expandEnvironmentPath (an absent text gives an
// empty field). False when a text does not fit its field after expansion: nothing of it
// may be started then, since a cut path or parameter would start something else.
bool fillLaunchRequest(LaunchRequest& request, HWND owner, const char* filePath,
                       const char* parameters, const char* workFolder, const char* relative,
                       int32_t adminExecute);

// Builds a request on the heap and starts a worker with it. False (nothing started) when a
// text does not expand into its field (message 786 names the file then), memory runs out or
// the thread cannot be made.
bool startLaunch(HWND owner, const char* filePath, const char* parameters,
                 const char* workFolder, const char* relative, int32_t adminExecute);

// Starts a worker with a request allocated by allocateLaunchRequest; the worker owns and
// frees it (also when the thread cannot be started). False when nothing was started.
bool startLaunchRequest(LaunchRequest* request);
LaunchRequest* allocateLaunchRequest();  // zero-filled, or nullptr
void freeLaunchRequest(LaunchRequest* request);

// The thread procedure: copies the request into its own frame, frees it, and starts.
void __cdecl launchWorker(void* request);
