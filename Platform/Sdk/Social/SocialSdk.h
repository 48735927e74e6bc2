#pragma once
// The social SDK stand-in: initialize (with a completion and a hide-game callback), activate the
// app, the advertiser-tracking switch. Its overlay hides the game; tests play that with
// SimulateOverlay. The sandbox ("social") decides whether the start succeeds. What it receives is
// appended to "sandbox-social.jsonl" in the data folder.

#include <functional>

namespace Platform::Sdk::Social {

class SocialSdk {
 public:
  static inline const char* kFileName = "sandbox-social.jsonl";

  static bool IsInitialized();
  /// `onHideGame(isGameShown)` runs whenever the SDK's overlay hides or shows the game.
  static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
  static void ActivateApp();
  static int ActivationCount();
  static void SetAdvertiserTrackingEnabled(bool enabled);
  static bool AdvertiserTrackingEnabled();

  /// The SDK's overlay opens (`isGameShown` false) or closes (true): the hide-game callback runs on
  /// the next frame.
  static void SimulateOverlay(bool isGameShown);
  static void Reset();
};

}  // namespace Platform::Sdk::Social
