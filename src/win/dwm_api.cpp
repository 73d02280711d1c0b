#include "win/dwm_api.h"

#include "win/system_library.h"

CDwmApi::CDwmApi()
{
    module_ = loadSystemLibrary("Dwmapi.dll");
    isCompositionEnabled_ = libraryFunction<IsCompositionEnabledFunction>(module_, "DwmIsCompositionEnabled");
}

CDwmApi::~CDwmApi()
{
    if (module_ != nullptr) {
        FreeLibrary(module_);
    }
}

bool CDwmApi::isCompositionEnabled() const
{
    if (isCompositionEnabled_ == nullptr) {
        return false;
    }
    BOOL enabled = FALSE;
    isCompositionEnabled_(&enabled);
    return enabled != FALSE;
}

CDwmApi DwmApi;
const UINT TaskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");
