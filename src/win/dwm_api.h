#pragma once
// The desktop window manager's composition query, loaded at run time.

#include <windows.h>

class CDwmApi {
public:
    CDwmApi();
    virtual ~CDwmApi();
    CDwmApi(const CDwmApi&) = delete;
    CDwmApi& operator=(const CDwmApi&) = delete;

    // False when the function is missing; otherwise the value it stores.
    bool isCompositionEnabled() const;

private:
    using IsCompositionEnabledFunction = HRESULT(WINAPI*)(BOOL*);
    HMODULE module_ = nullptr;
    IsCompositionEnabledFunction isCompositionEnabled_ = nullptr;
};

// Process-wide objects made before the entry point runs.
extern CDwmApi DwmApi;
extern const UINT TaskbarCreatedMessage;
