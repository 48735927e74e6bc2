#pragma once
// Temporary store review: never opens the prompt; replaced by the real service.

#include "Runtime/SDK/Rate/IRateMe.h"

namespace Vorn::SDK::Rate {

class TemporaryRateMe : public IRateMe {
 public:
  /// Does nothing.
  void Show() override;
};

}  // namespace Vorn::SDK::Rate
