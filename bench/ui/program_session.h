#pragma once
// The real zelk.exe in a folder of its own for benchmarks: a settings file of tabs x entries
// (system programs, so that every entry has a real shell icon) or an empty one, started
// and driven from outside like a user would, and closed (which saves) at the end.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace session {

inline std::string ownFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string s = path;
    return s.substr(0, s.rfind('\\'));
}

// The program built beside the benchmarks.
inline std::string programPath() { return ownFolder() + "\\..\\bin\\zelk.exe"; }

inline std::vector<std::string> systemPrograms()
{
    std::vector<std::string> files;
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(system) + "\\*.exe").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            files.push_back(std::string(system) + "\\" + found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return files;
}

inline std::string escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        out += c == '\\' ? "\\\\" : std::string(1, c);
    }
    return out;
}

// "default.ini" with `tabs` tabs of `entries` entries each, the programs taken in turn.
inline bool writeSettings(const std::string& file, const std::vector<std::string>& programs, int tabs, int entries)
{
    FILE* out = fopen(file.c_str(), "wb");
    if (out == nullptr || programs.empty()) {
        if (out != nullptr) {
            fclose(out);
        }
        return false;
    }
    fprintf(out, "[Info]\r\nFileCheck = 0\r\n\r\n[TabInfo]\r\nTabCount = %d\r\n", tabs);
    for (int t = 0; t < tabs; ++t) {
        fprintf(out, "TabName_%d = \"Tab%02d\"\r\nTabAttribute_%d = 0\r\n", t, t, t);
    }
    fprintf(out, "\r\n");
    for (int t = 0; t < tabs; ++t) {
        fprintf(out, "[Tab_Tab%02d]\r\nTab%02d_Total = %d\r\n", t, t, entries);
        for (int n = 0; n < entries; ++n) {
            const std::string path = escaped(programs[(t * entries + n) % programs.size()]);
            fprintf(out, "Tab%02d_FilePath_%d = \"%s\"\r\nTab%02d_Relative_%d =\r\nTab%02d_Arg_%d =\r\n", t, n,
                    path.c_str(), t, n, t, n);
            fprintf(out, "Tab%02d_WorkPath_%d =\r\nTab%02d_Attribute_%d = 32\r\nTab%02d_Count_%d = %d\r\n", t, n, t, n,
                    t, n, n);
            fprintf(out, "Tab%02d_UserIcon_%d = 0\r\nTab%02d_Comment_%d =\r\nTab%02d_AdminExecute_%d = 0\r\n", t, n,
                    t, n, t, n);
        }
        fprintf(out, "\r\n");
    }
    return fclose(out) == 0;
}

// A settings file with nothing in it but its first section: a file of no bytes at all is
// not taken for settings (start-up sets it aside and says so, which would stop the run).
inline bool writeEmptySettings(const std::string& file)
{
    FILE* blank = fopen(file.c_str(), "wb");
    if (blank == nullptr) {
        return false;
    }
    bool written = fputs("[Info]\r\n", blank) >= 0;
    return fclose(blank) == 0 && written;
}

// A folder with a copy of the program and a "sys.ini" with the icon caches on.
inline bool prepareFolder(const std::string& folder)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!CopyFileA(programPath().c_str(), (folder + "\\zelk.exe").c_str(), FALSE)) {
        return false;
    }
    FILE* sys = fopen((folder + "\\sys.ini").c_str(), "wb");
    if (sys == nullptr) {
        return false;
    }
    fprintf(sys, "[System]\r\nMutex=0\r\nUseCache=1\r\n");
    return fclose(sys) == 0;
}

struct Program {
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
    double startSeconds = -1;  // from CreateProcess until the shown window answered
};

// Starts the program in its folder and waits until its window is visible and answers a
// sent message. False when it did not start or show a window (then it is ended).
inline bool start(const std::string& folder, Program& program)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    program = Program{};
    std::string command = "\"" + folder + "\\zelk.exe\"";
    auto begin = std::chrono::steady_clock::now();
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &program.process)) {
        return false;
    }
    DWORD_PTR answer = 0;
    for (int i = 0; i < 60000 && program.window == nullptr; ++i) {
        HWND found = FindWindowA("ZELK_WINC", nullptr);
        if (found != nullptr && IsWindowVisible(found) &&
            SendMessageTimeoutA(found, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer)) {
            program.window = found;
        } else {
            Sleep(1);
        }
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    program.startSeconds = spent.count();
    if (program.window == nullptr) {
        TerminateProcess(program.process.hProcess, 1);
    }
    return program.window != nullptr;
}

// Closes the window (the program saves) and waits for the process to end.
inline void close(Program& program)
{
    if (program.window != nullptr) {
        PostMessageA(program.window, WM_CLOSE, 0, 0);
    }
    if (program.process.hProcess != nullptr) {
        WaitForSingleObject(program.process.hProcess, 120000);
        CloseHandle(program.process.hThread);
        CloseHandle(program.process.hProcess);
    }
    program = Program{};
}

// Median and spread (lowest, highest) of a set of figures.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread spreadOf(std::vector<double> values)
{
    Spread s;
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    return s;
}

}  // namespace session
