#include "sync/directory_functions.h"

#include "sync/sync_delivery.h"
#include "sync/tab_sync.h"

DirectoryChangeFunctions DirectoryChanges;

void loadDirectoryChangeFunctions()
{
    if (DirectoryChanges.Library != nullptr) {
        return;
    }
    HMODULE library = LoadLibraryA("kernel32.dll");
    if (library == nullptr) {
        return;
    }
    auto read = reinterpret_cast<ReadDirectoryChangesFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "ReadDirectoryChangesW")));
    auto result = reinterpret_cast<OverlappedResultFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetOverlappedResult")));
    if (read == nullptr || result == nullptr) {
        FreeLibrary(library);
        return;
    }
    DirectoryChanges = {library, read, result};
}

void freeDirectoryChangeFunctions()
{
    closeSyncDelivery();
    if (DirectoryChanges.Library != nullptr) {
        FreeLibrary(DirectoryChanges.Library);
    }
    DirectoryChanges = {};
}
