// Started by the launch tests: writes how it was started (command line, working folder,
// arguments as the C runtime split them) to the file that ZELK_LAUNCH_PROBE_OUT names.
// With ZELK_LAUNCH_PROBE_LOG set, it also appends one line "<milliseconds> <program path>"
// to that file, so that a sequence of starts can be read back in order with its times.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void appendToLog()
{
    char log[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("ZELK_LAUNCH_PROBE_LOG", log, sizeof log);
    if (n == 0 || n >= sizeof log) {
        return;
    }
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const unsigned long long milliseconds =
        ((static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime) / 10000;
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof module);
    FILE* file = std::fopen(log, "ab");
    if (file != nullptr) {
        std::fprintf(file, "%llu %s\n", milliseconds, module);
        std::fclose(file);
    }
}
}

int main(int argc, char** argv)
{
    appendToLog();
    char out[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("ZELK_LAUNCH_PROBE_OUT", out, sizeof out);
    if (n == 0 || n >= sizeof out) {
        return 1;
    }
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof folder, folder);
    std::string text = std::string("cmd=") + GetCommandLineA() + "\n" + "cwd=" + folder + "\n";
    for (int i = 1; i < argc; ++i) {
        text += std::string("arg=") + argv[i] + "\n";
    }
    // Written beside and renamed, so the test never reads half a report.
    std::string partial = std::string(out) + ".part";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return MoveFileExA(partial.c_str(), out, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
