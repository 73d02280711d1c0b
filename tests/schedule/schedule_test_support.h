#pragma once
// Helper processes for the scheduling tests: started from the wait helper beside the test
// and ended by the test (or after their lifetime).

#include <windows.h>

#include <string>

struct HelperProcess {
    PROCESS_INFORMATION info = {};
    std::string stopEvent;  // set to end the helper
    HANDLE stop = nullptr;
};

// Full path of the wait helper built beside the test executable.
std::string waitHelperPath();
// Starts the wait helper for lifetime ms; it also ends when endHelper sets its event.
bool startHelper(HelperProcess& helper, DWORD lifetime = 30000);
// Asks the helper to end and waits (up to 20 s) until it has; closes its handles.
bool endHelper(HelperProcess& helper);
void closeHelper(HelperProcess& helper);
