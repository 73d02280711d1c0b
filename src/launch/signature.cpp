#include "launch/signature.h"

#include <softpub.h>
#include <wintrust.h>

#include <cstddef>

#include "win/system_library.h"

namespace {

constexpr LONG CryptFileError = static_cast<LONG>(0x80092003);        // CRYPT_E_FILE_ERROR
constexpr LONG TrustNoSignature = static_cast<LONG>(0x800B0100);      // TRUST_E_NOSIGNATURE
constexpr LONG TrustSubjectFormUnknown = static_cast<LONG>(0x800B0003); // TRUST_E_SUBJECT_FORM_UNKNOWN
constexpr int WideConversionLimit = 513;
// Results below this are plain system error codes (a file of a few bytes gives
// ERROR_INVALID_PARAMETER, a missing one ERROR_FILE_NOT_FOUND): the check could not be made,
// which says nothing against the file. Every verdict on a signature is an HRESULT.
constexpr DWORD FirstTrustResult = 0x10000;

}

CFileDegitalTrust::~CFileDegitalTrust()
{
    if (Module != nullptr) {
        FreeLibrary(Module);
    }
    Module = nullptr;
    VerifyTrust = nullptr;
}

bool CFileDegitalTrust::load()
{
    if (Module == nullptr) {
        Module = loadSystemLibrary("Wintrust.dll");
    }
    VerifyTrust = libraryFunction<WinVerifyTrustFunction>(Module, "WinVerifyTrust");
    return Module != nullptr && VerifyTrust != nullptr;
}

bool CFileDegitalTrust::setFileName(const char* path)
{
    FileName[0] = L'\0';
    if (path == nullptr || path[0] == '\0') {
        return false;
    }
    wchar_t wide[WideConversionLimit];
    int units = MultiByteToWideChar(CP_ACP, 0, path, -1, wide, WideConversionLimit - 1);
    // units counts the terminator.
    if (units <= 1 || units - 1 > SignatureNameLimit) {
        return false;
    }
    for (int i = 0; i < units; ++i) {
        FileName[i] = wide[i];
    }
    return true;
}

int CFileDegitalTrust::verify() const
{
    if (FileName[0] == L'\0' || VerifyTrust == nullptr) {
        return SignatureNotVerifiable;
    }
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof file;
    file.pcwszFilePath = FileName;
    WINTRUST_DATA data{};
    // The layout up to dwUIContext: newer headers append members that older systems refuse.
    data.cbStruct = offsetof(WINTRUST_DATA, dwUIContext) + sizeof data.dwUIContext;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = 0;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    return signatureOutcome(VerifyTrust(nullptr, &action, &data));
}

int signatureOutcome(LONG result)
{
    if (result == 0) {
        return SignatureVerified;
    }
    if (result == CryptFileError || result == TrustNoSignature) {
        return SignatureMissing;
    }
    if (result == TrustSubjectFormUnknown || static_cast<DWORD>(result) < FirstTrustResult) {
        return SignatureNotVerifiable;
    }
    return SignatureFailed;
}
