#pragma once
// The signature check before a start (setting "ExecuteVerifyDegitalTrust"). Only a
// signature that fails verification stops a start; an unsigned file, one that cannot be
// verified, and a system without the verification function all start.

enum class LaunchSignatureResult {
    Skipped,  // the check is off, or the file is a folder or missing
    Passed,   // verified, unsigned, or not verifiable
    Failed,   // the signature did not verify: do not start
};

// For a shortcut the target is verified: the shortcut itself is never signed, and a
// tampered signed program behind it must not pass unchecked. A shortcut that cannot be
// resolved has nothing to verify.
LaunchSignatureResult checkLaunchSignature(const char* file);
