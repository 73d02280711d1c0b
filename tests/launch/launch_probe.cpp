// Started by the launch tests: writes how it was started (command line, working folder,
// arguments as the C runtime split them) to the file that ZELK_LAUNCH_PROBE_OUT names.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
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
