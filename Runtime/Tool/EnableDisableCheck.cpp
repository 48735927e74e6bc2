/*
 * Logs at error level on both switches, so the lines survive filters that drop lesser messages.
 */
#include "Runtime/Tool/EnableDisableCheck.h"

#include "Platform/Log/Log.h"

namespace Vorn::Tool {

void EnableDisableCheck::OnActivated() { Platform::Log::Error(name() + " Enabled"); }

void EnableDisableCheck::OnDeactivated() { Platform::Log::Error(name() + " Disabled"); }

}  // namespace Vorn::Tool
