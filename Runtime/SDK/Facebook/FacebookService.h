#pragma once
// Starts the social SDK: activates the app and switches advertiser tracking on once it is ready. The
// SDK's overlay may hide the game: the game's time then stands still, and when it shows the game again
// the time scale goes back to what it was when the game was hidden (a level that had paused itself
// stays paused).

#include <memory>
#include <optional>

#include "Runtime/SDK/Facebook/IFacebookService.h"

namespace Vorn::SDK::Facebook {

class FacebookService : public IFacebookService {
 public:
  /// Starts the SDK, or activates at once when it is started already; returns at once.
  void Initialize() override;

  /// The SDK's hide-game report: hidden stops the time, shown gives back the time scale found at
  /// the hiding. A show without a hide before it leaves the time scale as it is.
  void OnHideGame(bool isGameShown);

 private:
  void InitCallback();
  static void Activate();

  std::optional<float> _timeScaleBeforeHide;
  // Lets a late report of the SDK see whether this service still exists.
  std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace Vorn::SDK::Facebook
