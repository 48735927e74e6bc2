#include "Runtime/Tool/EnableDisableCheck.h"

#include "Platform/Log/Log.h"

namespace Vorn::Tool {

void EnableDisableCheck::OnEnable() { Platform::Log::Error(name() + " Enabled"); }

void EnableDisableCheck::OnDisable() { Platform::Log::Error(name() + " Disabled"); }

}  // namespace Vorn::Tool
