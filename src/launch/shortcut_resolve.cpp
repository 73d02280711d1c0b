#include "launch/shortcut_resolve.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstring>

#include "base/shortcut_path.h"
#include "launch/shortcut_installer.h"

namespace {

constexpr INT InstallStateLocal = 3;          // INSTALLSTATE_LOCAL
constexpr size_t InstallerCodeCapacity = 39;  // a GUID in braces and the terminator

// Releases a COM interface when it goes.
template <class Interface>
class ComReference {
public:
    ComReference() = default;
    ~ComReference()
    {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;
    Interface* get() const { return pointer_; }
    Interface** receive() { return &pointer_; }
    void** receiveVoid() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

// COM for the duration of one call. A thread already in the multithreaded apartment
// answers RPC_E_CHANGED_MODE: COM is usable there, and this call must not uninitialise it.
class ComForCall {
public:
    ComForCall()
    {
        HRESULT result = CoInitialize(nullptr);
        initialised_ = SUCCEEDED(result);
        usable_ = initialised_ || result == RPC_E_CHANGED_MODE;
    }
    ~ComForCall()
    {
        if (initialised_) {
            CoUninitialize();
        }
    }
    ComForCall(const ComForCall&) = delete;
    ComForCall& operator=(const ComForCall&) = delete;
    bool usable() const { return usable_; }

private:
    bool initialised_ = false;
    bool usable_ = false;
};

bool resolveInstallerShortcut(const char* path, ResolvedShortcut* out)
{
    if (Installer.GetShortcutTargetA == nullptr || Installer.GetComponentPathA == nullptr) {
        return false;
    }
    char product[InstallerCodeCapacity] = {};
    char feature[InstallerCodeCapacity] = {};
    char component[InstallerCodeCapacity] = {};
    if (Installer.GetShortcutTargetA(path, product, feature, component) != ERROR_SUCCESS) {
        return false;
    }
    DWORD length = PathCapacity - 1;
    if (Installer.GetComponentPathA(product, component, out->TargetPath, &length) != InstallStateLocal) {
        out->TargetPath[0] = '\0';
        return false;
    }
    out->TargetPath[PathCapacity - 1] = '\0';
    folderOfPath(out->WorkingDirectory, sizeof out->WorkingDirectory, out->TargetPath);
    return true;
}

bool resolveShellLink(const char* path, ResolvedShortcut* out)
{
    ComForCall com;
    if (!com.usable()) {
        return false;
    }
    ComReference<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.receiveVoid()))) {
        return false;
    }
    ComReference<IPersistFile> file;
    if (FAILED(link.get()->QueryInterface(IID_IPersistFile, file.receiveVoid()))) {
        return false;
    }
    wchar_t widePath[PathCapacity];
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, PathCapacity - 1) == 0) {
        return false;
    }
    if (FAILED(file.get()->Load(widePath, STGM_READ))) {
        return false;
    }
    WIN32_FIND_DATAA found{};
    // A link to something without a file path (a control panel item) leaves the target
    // empty; that is still a resolved link.
    if (link.get()->GetPath(out->TargetPath, PathCapacity, &found, SLGP_UNCPRIORITY) != S_OK) {
        out->TargetPath[0] = '\0';
    }
    if (FAILED(link.get()->GetArguments(out->Arguments, PathCapacity))) {
        out->Arguments[0] = '\0';
    }
    int show = 0;
    if (SUCCEEDED(link.get()->GetShowCmd(&show))) {
        out->ShowCommand = show;
    }
    if (FAILED(link.get()->GetWorkingDirectory(out->WorkingDirectory, PathCapacity))) {
        out->WorkingDirectory[0] = '\0';
    }
    if (out->WorkingDirectory[0] == '\0') {
        folderOfPath(out->WorkingDirectory, sizeof out->WorkingDirectory, out->TargetPath);
    }
    if (FAILED(link.get()->GetDescription(out->Description, PathCapacity))) {
        out->Description[0] = '\0';
    }
    return true;
}

}

int resolveShortcut(const char* path, ResolvedShortcut* out)
{
    if (out == nullptr) {
        return 0;
    }
    *out = ResolvedShortcut{};
    if (path == nullptr || path[0] == '\0') {
        return 0;
    }
    if (resolveInstallerShortcut(path, out)) {
        return 1;
    }
    *out = ResolvedShortcut{};
    if (resolveShellLink(path, out)) {
        return 1;
    }
    *out = ResolvedShortcut{};
    return 0;
}

int deriveWorkingFolder(char* out, const char* path)
{
    if (out == nullptr) {
        return 0;
    }
    out[0] = '\0';
    if (path == nullptr) {
        return 0;
    }
    if (!isShortcutPath(path)) {
        return folderOfPath(out, PathCapacity, path) ? 1 : 0;
    }
    ResolvedShortcut resolved;
    if (resolveShortcut(path, &resolved) != 1) {
        return 0;
    }
    return copyText(out, PathCapacity, resolved.WorkingDirectory) ? 1 : 0;
}
