#include "support/test_system.h"

#include <mutex>

#include "cache/system_calls.h"
#include "launch/system_calls.h"
#include "win/system_calls.h"
#include "win/process_image.h"
#include "win/system_facts.h"
#include "win/windows_version.h"

TestSystem TestSystemInUse;

int systemMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    return TestSystemInUse.messageBox != nullptr ? TestSystemInUse.messageBox(owner, text, caption, style) : IDOK;
}

SHORT systemKeyState(int key)
{
    return TestSystemInUse.keyState != nullptr ? TestSystemInUse.keyState(key) : GetKeyState(key);
}

int systemVersionCode()
{
    return TestSystemInUse.versionCode != nullptr ? TestSystemInUse.versionCode() : windowsVersionCode();
}

bool systemCompositionEnabled()
{
    return TestSystemInUse.compositionEnabled != nullptr && TestSystemInUse.compositionEnabled();
}

bool systemRunsUnderWine()
{
    return TestSystemInUse.runsUnderWine != nullptr ? TestSystemInUse.runsUnderWine() : isRunningUnderWine();
}

bool systemUserIsAdministrator()
{
    return TestSystemInUse.userIsAdministrator != nullptr ? TestSystemInUse.userIsAdministrator()
                                                          : isUserAdministrator();
}

LPITEMIDLIST systemBrowseForFolder(BROWSEINFOA* info)
{
    return TestSystemInUse.browseForFolder != nullptr ? TestSystemInUse.browseForFolder(info) : nullptr;
}

bool systemProcessImagePath(DWORD processId, char* path, DWORD capacity)
{
    return TestSystemInUse.processImagePath != nullptr ? TestSystemInUse.processImagePath(processId, path, capacity)
                                                       : processImagePath(processId, path, capacity);
}

BOOL systemChooseColour(CHOOSECOLORA* choice)
{
    return TestSystemInUse.chooseColour != nullptr ? TestSystemInUse.chooseColour(choice) : FALSE;
}

BOOL cacheOpenFileDialog(OPENFILENAMEA* dialog)
{
    return TestSystemInUse.openFileDialog != nullptr ? TestSystemInUse.openFileDialog(dialog) : FALSE;
}

BOOL cacheSaveFileDialog(OPENFILENAMEA* dialog)
{
    return TestSystemInUse.saveFileDialog != nullptr ? TestSystemInUse.saveFileDialog(dialog) : FALSE;
}

BOOL launchShellExecute(SHELLEXECUTEINFOA* info)
{
    return TestSystemInUse.shellExecute != nullptr ? TestSystemInUse.shellExecute(info) : ShellExecuteExA(info);
}

namespace {
std::mutex BoxLock;
std::vector<RecordedBox> Boxes;
int BoxAnswer = IDOK;

int WINAPI recordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    std::lock_guard<std::mutex> guard(BoxLock);
    Boxes.push_back({owner, text != nullptr ? text : "", caption != nullptr ? caption : "", style});
    return BoxAnswer;
}
}

RecordingMessageBoxes::RecordingMessageBoxes(int answer) : saved_(TestSystemInUse.messageBox)
{
    std::lock_guard<std::mutex> guard(BoxLock);
    Boxes.clear();
    BoxAnswer = answer;
    TestSystemInUse.messageBox = recordBox;
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    TestSystemInUse.messageBox = saved_;
}

void RecordingMessageBoxes::answerWith(int answer)
{
    std::lock_guard<std::mutex> guard(BoxLock);
    BoxAnswer = answer;
}

std::vector<RecordedBox> RecordingMessageBoxes::boxes() const
{
    std::lock_guard<std::mutex> guard(BoxLock);
    return Boxes;
}

std::vector<std::string> RecordingMessageBoxes::texts() const
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes()) {
        texts.push_back(box.text);
    }
    return texts;
}

std::vector<UINT> RecordingMessageBoxes::styles() const
{
    std::vector<UINT> styles;
    for (const RecordedBox& box : boxes()) {
        styles.push_back(box.style);
    }
    return styles;
}

void RecordingMessageBoxes::clear()
{
    std::lock_guard<std::mutex> guard(BoxLock);
    Boxes.clear();
}

// Left empty, the icon is taken without being shown: a tray window on the shared display
// would appear in other tests' pictures.
BOOL systemNotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    return TestSystemInUse.notifyIcon != nullptr ? TestSystemInUse.notifyIcon(message, data) : TRUE;
}
