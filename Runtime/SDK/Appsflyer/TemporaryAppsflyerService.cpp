/*
 * Drops the key and app id without starting attribution.
 */
#include "Runtime/SDK/Appsflyer/TemporaryAppsflyerService.h"

namespace Vorn::SDK::Appsflyer {

void TemporaryAppsflyerService::Initialize(const std::string&, const std::string&) {}

}  // namespace Vorn::SDK::Appsflyer
