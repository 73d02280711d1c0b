#pragma once
// Authenticode verification of one file with WinVerifyTrust, loaded at run time, its
// result sorted into four outcomes. One object per verification, on its user's stack.

#include <windows.h>

enum SignatureOutcome : int {
    SignatureVerified = 0,
    SignatureMissing = 1,       // the file carries no signature
    SignatureFailed = 2,        // a signature that does not verify
    SignatureNotVerifiable = 3, // not a signable file type, a plain system error, no file name or function
};

// Longest file name that is verified, in UTF-16 units (without the terminator).
constexpr int SignatureNameLimit = 260;

using WinVerifyTrustFunction = LONG(WINAPI*)(HWND window, GUID* action, LPVOID data);

class CFileDegitalTrust {
public:
    CFileDegitalTrust() = default;
    virtual ~CFileDegitalTrust();
    CFileDegitalTrust(const CFileDegitalTrust&) = delete;
    CFileDegitalTrust& operator=(const CFileDegitalTrust&) = delete;

    // Loads "Wintrust.dll" from the system folder and looks up "WinVerifyTrust". False
    // when either is missing.
    bool load();
    // Stores the ANSI path as UTF-16. A path that needs 513 or more units, or more than
    // 260, leaves the name empty (and is then not verified). False when it is empty.
    bool setFileName(const char* path);
    // The outcome for the stored name; shows no user interface, checks no revocation.
    int verify() const;

    HMODULE Module = nullptr;
    wchar_t FileName[SignatureNameLimit + 1] = {};
    WinVerifyTrustFunction VerifyTrust = nullptr;
};

// Sorts a WinVerifyTrust result into an outcome.
int signatureOutcome(LONG result);
