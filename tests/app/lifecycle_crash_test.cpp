// The program is killed at random moments while it saves a large settings file again and
// again; afterwards "default.ini" must always be a complete document, and ".bak" a
// complete earlier one.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "app/lifecycle.h"
#include "lifecycle_crash_payload.h"
#include "support/test_files.h"

namespace {
std::string here()
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(sizeof folder, folder);
    return folder;
}

// Complete documents by generation, made by the same save in this process.
class ExpectedDocuments {
public:
    explicit ExpectedDocuments(std::string folder) : folder_(std::move(folder)) {}
    // Makes a document on first request and returns the stored copy afterwards. Making one points
    // the program's paths at folder_ and replaces its settings and items, so anything this process
    // saves elsewhere must be saved before the call. The returned reference stays valid, as later
    // insertions do not move a std::map's elements.
    const std::string& of(int32_t generation)
    {
        auto it = documents_.find(generation);
        if (it != documents_.end()) {
            return it->second;
        }
        prepareCrashPayload(folder_);
        setCrashPayloadGeneration(generation);
        saveAll();
        return documents_[generation] = readFileBytes(folder_ + "\\default.ini");
    }

private:
    std::string folder_;
    std::map<int32_t, std::string> documents_;
};

TEST(SettingsCrashSafety, KilledSavesNeverLeaveAFragment)
{
    std::string folder = here() + "\\crash";
    std::string expectedFolder = here() + "\\crash_expected";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA(expectedFolder.c_str(), nullptr);
    // Files left by an earlier run would otherwise be taken for this run's backup or for an
    // interrupted save.
    for (const char* name : {"default.ini", "default.ini.bak", "default.ini.new", "default.ini.new.tmp",
                             "default.ini.bak.tmp"}) {
        DeleteFileA((folder + "\\" + name).c_str());
    }
    ExpectedDocuments expected(expectedFolder);

    // Generation 0 gives the folder a complete document, so there is something to check even when
    // a kill comes before the probe's first save is done. It is saved before expected.of(0)
    // redirects the paths.
    ASSERT_TRUE(prepareCrashPayload(folder));
    setCrashPayloadGeneration(0);
    ASSERT_TRUE(saveAll());
    ASSERT_EQ(readFileBytes(folder + "\\default.ini"), expected.of(0));
    // A small file would be written too quickly for the kills to land inside a save.
    ASSERT_GT(expected.of(0).size(), 1000000u);

    std::string probe = here() + "\\lifecycle_save_probe.exe";
    // Printed with failures so that the same sequence of delays can be tried again; process timing
    // still varies.
    unsigned seed = GetTickCount();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 400);
    // Highest generation found in default.ini so far.
    int32_t newest = 0;
    int interrupted = 0;
    const int trials = 50;
    for (int trial = 1; trial <= trials; ++trial) {
        // Trial 3 starts at 3000 and trial 4 at 4000, which lets the check against first tell a
        // new document from an earlier trial's.
        int32_t first = trial * 1000;
        // The random moment is counted from the probe's first save, not from its start.
        std::string eventName = "ZelkCrashProbeReady" + std::to_string(GetCurrentProcessId());
        // Manual reset keeps the event signalled once set. It disappears with its last handle, so
        // closing ours and ending the probe lets the next trial create an unsignalled one under
        // the same name.
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
        ASSERT_NE(ready, nullptr);
        std::string command = "\"" + probe + "\" \"" + folder + "\" " + std::to_string(first) + " " + eventName;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // Wine now and then refuses a process start on a loaded machine; a moment later it works.
        bool created = false;
        for (int attempt = 0; attempt < 3 && !created; ++attempt) {
            created = CreateProcessA(probe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &process) != FALSE;
            if (!created) {
                Sleep(500);
            }
        }
        ASSERT_TRUE(created) << "error " << GetLastError();
        HANDLE started[] = {ready, process.hProcess};
        // The ready event comes first, so WAIT_OBJECT_0 means saving began. A probe that exits
        // early gives WAIT_OBJECT_0 + 1 and a stuck one WAIT_TIMEOUT, and both fail the assertion
        // below.
        DWORD signalled = WaitForMultipleObjects(2, started, FALSE, 20000);
        CloseHandle(ready);
        ASSERT_EQ(signalled, WAIT_OBJECT_0) << "the probe did not start saving";
        int wait = delay(random);
        // This wait is also the random delay, so running out of time is the wanted result; a probe
        // that had already ended would leave nothing to kill.
        ASSERT_EQ(WaitForSingleObject(process.hProcess, wait), static_cast<DWORD>(WAIT_TIMEOUT))
            << "the probe ended by itself";
        TerminateProcess(process.hProcess, 9);
        // TerminateProcess does not wait for the process to end, and until it has ended its file
        // handles may still be open.
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);

        std::string current = readFileBytes(folder + "\\default.ini");
        int32_t generation = crashPayloadGeneration(current);
        ASSERT_GE(generation, 0) << "trial " << trial << " (seed " << seed << "): default.ini is no document, "
                                 << current.size() << " bytes";
        // The generation comes from the first entry only; comparing all bytes catches a document
        // cut off later. ASSERT_TRUE keeps a mismatch from printing both large texts.
        ASSERT_TRUE(current == expected.of(generation))
            << "trial " << trial << " (seed " << seed << "): default.ini of generation " << generation
            << " is incomplete, " << current.size() << " bytes";
        // An unchanged generation means the kill came before this trial replaced the file. With
        // first at 3000 and newest at 2040, finding 3012 passes, while 2041 fails because no probe
        // of this trial should have written it.
        if (generation != newest) {
            ASSERT_TRUE(generation >= first && generation > newest) << "trial " << trial;
            newest = generation;
        }
        if (GetFileAttributesA((folder + "\\default.ini.bak").c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::string backup = readFileBytes(folder + "\\default.ini.bak");
            int32_t backupGeneration = crashPayloadGeneration(backup);
            ASSERT_GE(backupGeneration, 0) << "trial " << trial << ": .bak is no document";
            // The backup may match the current document but must never be newer.
            ASSERT_LE(backupGeneration, generation);
            ASSERT_TRUE(backup == expected.of(backupGeneration))
                << "trial " << trial << ": .bak of generation " << backupGeneration << " is incomplete";
        } else {
            // A missing backup is accepted only while default.ini still holds the starting
            // document.
            ASSERT_EQ(newest, 0) << "trial " << trial << ": a save happened but left no .bak";
        }
        // A working file still present after the kill counts as a save cut short; its contents are
        // not checked, since only default.ini and .bak must be complete.
        if (GetFileAttributesA((folder + "\\default.ini.new").c_str()) != INVALID_FILE_ATTRIBUTES ||
            GetFileAttributesA((folder + "\\default.ini.new.tmp").c_str()) != INVALID_FILE_ATTRIBUTES ||
            GetFileAttributesA((folder + "\\default.ini.bak.tmp").c_str()) != INVALID_FILE_ATTRIBUTES) {
            ++interrupted;
        }
    }
    std::printf("seed %u: newest generation %d, %d of %d kills hit a save in progress\n", seed, newest,
                interrupted, trials);
    // The kills must have landed while saves were running, or the test proved nothing.
    EXPECT_GT(newest, 0);
    // At least one kill must have left a working file behind.
    EXPECT_GT(interrupted, 0);
}
}
