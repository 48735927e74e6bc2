#pragma once
// Asks for a store review once the player has reached a level.

namespace Vorn::SDK::Rate {

class IRateMe {
 public:
  virtual ~IRateMe() = default;
  /// Opens the store-review prompt when the player has come far enough.
  virtual void Show() = 0;
};

}  // namespace Vorn::SDK::Rate
