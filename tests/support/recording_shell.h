#pragma once
// Shared pieces of the launch tests: a stand-in for the shell that records what it was
// asked, and the probe program.

#include <windows.h>

#include <string>
#include <vector>

#include "support/test_system.h"

// One call of the shell as the worker made it.
struct ShellCall {
    std::string file;
    std::string parameters;
    std::string directory;
    std::string verb;
    ULONG mask = 0;
    bool hadItemList = false;
    HWND owner = nullptr;
};

// Replaces the shell (and the version code) for one test; restores both when it goes.
class RecordingShell {
public:
    RecordingShell();
    ~RecordingShell();
    std::vector<ShellCall> calls() const;
    // Waits until at least count calls arrived (they come from worker threads).
    bool waitForCalls(size_t count, DWORD milliseconds = 5000) const;
    // While held, every call blocks until release() (to show the caller does not wait).
    void hold();
    void release();
};
// The version code the worker sees while a RecordingShell is in place (15 by default).
void setLaunchTestVersionCode(int code);

// The probe program beside the test and the report it writes.
std::string probeProgramPath();
// Points the probe's report at a fresh file (deleted first) and returns its path.
std::string prepareProbeReport(const std::string& name);
// Waits for the report and returns its text ("" after the timeout).
std::string waitForProbeReport(const std::string& path, DWORD milliseconds = 15000);
// The values of the report's lines that start with key + "=".
std::vector<std::string> reportValues(const std::string& report, const std::string& key);

// Settings of the launch path choice and the signature check, reset for each test.
void resetLaunchSettings();
