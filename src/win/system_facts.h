#pragma once
// Two facts about the running system, asked afresh at every call.

// True when ntdll has Wine's version function.
bool isRunningUnderWine();
// True when shell32 says the user is an administrator (false without the function).
bool isUserAdministrator();
