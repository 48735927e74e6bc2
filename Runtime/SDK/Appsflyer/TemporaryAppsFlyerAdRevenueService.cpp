/*
 * Ignores the start request, so ad revenue goes unreported here.
 */
#include "Runtime/SDK/Appsflyer/TemporaryAppsFlyerAdRevenueService.h"

namespace Vorn::SDK::Appsflyer {

void TemporaryAppsFlyerAdRevenueService::Initialize() {}

}  // namespace Vorn::SDK::Appsflyer
