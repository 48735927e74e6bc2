#pragma once
// The attribution SDK's purchase logging component. For now the temporary one; this header becomes the
// real class when it lands.

#include "Runtime/SDK/Appsflyer/TemporaryAppsFlyerPurchaseConnectorService.h"

namespace Vorn::SDK::Appsflyer {

using AppsFlyerPurchaseConnectorService = TemporaryAppsFlyerPurchaseConnectorService;

}  // namespace Vorn::SDK::Appsflyer
