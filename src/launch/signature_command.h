#pragma once
// Command 1057 "デジタル署名を検証する": verifies the signature of one entry's file and
// tells the user the outcome. The menu wiring and the choice of the entry belong to the
// main window.

#include <windows.h>

constexpr UINT VerifySignatureCommand = 1057;

// Verifies filePath (its %NAME% references expanded first, as a start would) and shows
// the outcome with displayName, owned by owner. Returns the outcome (SignatureOutcome),
// or -1 when the verification could not be set up (message 895).
int runVerifySignatureCommand(HWND owner, const char* filePath, const char* displayName);
