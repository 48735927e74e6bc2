/*
 * Leaves the store's transactions unobserved, since the start is empty.
 */
#include "Runtime/SDK/Appsflyer/TemporaryAppsFlyerPurchaseConnectorService.h"

namespace Vorn::SDK::Appsflyer {

void TemporaryAppsFlyerPurchaseConnectorService::Initialize() {}

}  // namespace Vorn::SDK::Appsflyer
