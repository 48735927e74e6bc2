#pragma once
// Temporary ad-revenue reporting: its start returns at once and subscribes to nothing; replaced by the
// real service.

#include "Runtime/SDK/Appsflyer/IAppsFlyerAdRevenueService.h"

namespace Vorn::SDK::Appsflyer {

class TemporaryAppsFlyerAdRevenueService : public IAppsFlyerAdRevenueService {
 public:
  /// Does nothing.
  void Initialize() override;
};

}  // namespace Vorn::SDK::Appsflyer
