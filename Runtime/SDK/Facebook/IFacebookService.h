#pragma once
// The social SDK's start; the SDK may hide the game, which then stands still.

namespace Vorn::SDK::Facebook {

class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  /// Starts the social SDK; returns at once.
  virtual void Initialize() = 0;
};

}  // namespace Vorn::SDK::Facebook
