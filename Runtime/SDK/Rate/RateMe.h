#pragma once
// Store review: opens the store-review prompt once the player has reached the level the saved game
// names (RateMeShowLevel).

#include "Runtime/SDK/Rate/IRateMe.h"

namespace Vorn::SDK::Rate {

class RateMe : public IRateMe {
 public:
  /// Opens the prompt at once when CurrentLevel >= RateMeShowLevel; otherwise does nothing.
  void Show() override;
};

}  // namespace Vorn::SDK::Rate
