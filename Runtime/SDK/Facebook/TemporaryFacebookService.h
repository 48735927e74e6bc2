#pragma once
// Temporary social SDK start: its start returns at once and does nothing; replaced by the real service.

#include "Runtime/SDK/Facebook/IFacebookService.h"

namespace Vorn::SDK::Facebook {

class TemporaryFacebookService : public IFacebookService {
 public:
  /// Does nothing.
  void Initialize() override;
};

}  // namespace Vorn::SDK::Facebook
