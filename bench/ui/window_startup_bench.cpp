// Start-up of the real zelk.exe: from process creation until the main window is shown
// and its message loop answers, with a settings file of 30 tabs x 255 entries and warm
// icon caches, against an empty settings file. Both are measured side by side in one run.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;
constexpr int Repeats = 5;

std::string ownFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string s = path;
    return s.substr(0, s.rfind('\\'));
}

std::vector<std::string> systemPrograms()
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

std::string escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        out += c == '\\' ? "\\\\" : std::string(1, c);
    }
    return out;
}

bool writeFull(const std::string& file, const std::vector<std::string>& programs)
{
    FILE* out = fopen(file.c_str(), "wb");
    if (out == nullptr || programs.empty()) {
        return false;
    }
    fprintf(out, "[Info]\r\nFileCheck = 0\r\n\r\n[TabInfo]\r\nTabCount = %d\r\n", Tabs);
    for (int t = 0; t < Tabs; ++t) {
        fprintf(out, "TabName_%d = \"Tab%02d\"\r\nTabAttribute_%d = 0\r\n", t, t, t);
    }
    fprintf(out, "\r\n");
    for (int t = 0; t < Tabs; ++t) {
        fprintf(out, "[Tab_Tab%02d]\r\nTab%02d_Total = %d\r\n", t, t, EntriesPerTab);
        for (int n = 0; n < EntriesPerTab; ++n) {
            const std::string path = escaped(programs[(t * EntriesPerTab + n) % programs.size()]);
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

bool prepareFolder(const std::string& folder, const std::string& program)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!CopyFileA(program.c_str(), (folder + "\\zelk.exe").c_str(), FALSE)) {
        return false;
    }
    FILE* sys = fopen((folder + "\\sys.ini").c_str(), "wb");
    if (sys == nullptr) {
        return false;
    }
    fprintf(sys, "[System]\r\nMutex=0\r\nUseCache=1\r\n");
    return fclose(sys) == 0;
}

// Seconds from CreateProcess until the window is visible and answers a sent message;
// then the program is closed (which saves) and awaited. Negative on failure.
double startOnce(const std::string& folder)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + folder + "\\zelk.exe\"";
    auto begin = std::chrono::steady_clock::now();
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return -1;
    }
    HWND window = nullptr;
    DWORD_PTR answer = 0;
    for (int i = 0; i < 60000 && window == nullptr; ++i) {
        HWND found = FindWindowA("ZELK_WINC", nullptr);
        if (found != nullptr && IsWindowVisible(found) &&
            SendMessageTimeoutA(found, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer)) {
            window = found;
        } else {
            Sleep(1);
        }
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    if (window != nullptr) {
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    WaitForSingleObject(process.hProcess, 120000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window != nullptr ? spent.count() : -1;
}
}

int main()
{
    const std::string here = ownFolder();
    const std::string program = here + "\\..\\bin\\zelk.exe";
    const std::string full = here + "\\startup_full";
    const std::string empty = here + "\\startup_empty";
    if (!prepareFolder(full, program) || !prepareFolder(empty, program)) {
        printf("window startup: zelk.exe not found beside the benchmarks\n");
        return 1;
    }
    std::vector<std::string> programs = systemPrograms();
    FILE* blank = fopen((empty + "\\default.ini").c_str(), "wb");
    if (blank != nullptr) {
        fclose(blank);
    }
    if (!writeFull(full + "\\default.ini", programs)) {
        printf("window startup: could not write the settings file\n");
        return 1;
    }
    // The first runs fill the icon caches and write them at close.
    if (startOnce(full) < 0 || startOnce(empty) < 0) {
        printf("window startup: zelk.exe did not start\n");
        return 1;
    }
    double bestFull = 1e30, bestEmpty = 1e30;
    for (int r = 0; r < Repeats; ++r) {
        bestEmpty = std::min(bestEmpty, startOnce(empty));
        bestFull = std::min(bestFull, startOnce(full));
    }
    printf("window startup: empty settings %.3f s, %d tabs x %d entries with warm caches %.3f s, ratio %.2f\n",
           bestEmpty, Tabs, EntriesPerTab, bestFull, bestFull / bestEmpty);
    return 0;
}
