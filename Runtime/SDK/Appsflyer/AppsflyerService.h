#pragma once
// The attribution component the start-up starts. For now the temporary one; this header becomes the
// real class when it lands.

#include "Runtime/SDK/Appsflyer/TemporaryAppsflyerService.h"

namespace Vorn::SDK::Appsflyer {

using AppsflyerService = TemporaryAppsflyerService;

}  // namespace Vorn::SDK::Appsflyer
