#pragma once
// Base of a level's countdown (GlassTimer, PonponTimer, DuckTimer): a scene component that counts
// `maxDuration` seconds of scaled frame time down to zero from the level's start topic, showing the
// time left as seconds and hundredths ("{0:D2}:{1:D2}": 29.5 s reads "29:50"), and that stops on the
// level's end topic. At zero it shows "00:00" and runs OnCountdownComplete, only while it is on.
//
// A level's countdown names its topics and its completion: GlassTimer does so itself; the duck pond
// and ponpon clocks are one TopicCountdown (TopicCountdown.h) on their own topics.
//
// The countdown ends with its object: Dispose (run on destroy) unsubscribes and cancels the count.

#include <optional>
#include <string>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Common {

class LevelCountdown : public LevelBehaviour {
 public:
  int maxDuration = 30;
  Platform::Ref<Platform::UI::Text> timerLabel;
  float timerCount = 30.0f;
  bool isCountDownOn = false;

  /// Subscribes and resets.
  void Init();
  /// Subscribe and unsubscribe the level's start and end topics (StartTimer, LevelEnd).
  virtual void SetSubscriptions() {}
  virtual void SetUnSubscriptions() {}

  /// `timerCount` = `maxDuration`; the label shows the reset text.
  void ResetTimer();
  /// Starts the count (without waiting for it) and turns the countdown on.
  void StartTimer();
  /// The count itself: a fresh cancellation source, `timerCount` = `maxDuration`, then once per frame
  /// subtract the scaled frame time and show it, until zero. Cancelling ends it without any effect.
  void StartCountdown();
  /// The end topic's handler: stops the countdown while it is on.
  void LevelEnd();
  /// Cancels and releases the cancellation source (unless already cancelled) and turns the countdown off.
  void StopCountdown();

  /// Unsubscribes, cancels the count and releases the bag.
  void Dispose() override;

  /// "{0:D2}:{1:D2}" of the whole seconds and hundredths of `seconds` (below zero reads as zero).
  static std::string FormatTime(float seconds);

  /// A count is under way: started, not yet at zero, not cancelled.
  bool IsCounting() const { return counting; }

 protected:
  /// The label's text after a reset.
  virtual std::string ResetText() const { return "30:00"; }
  /// Runs after every reset (glass fills its ring).
  virtual void OnReset() {}
  /// Runs after every display of `remaining` seconds (glass colours its ring).
  virtual void OnDisplay(float remaining) {}
  /// Runs once the count reaches zero, only while the countdown is on.
  virtual void OnCountdownComplete() {}

 private:
  void Count(const Platform::Async::CancellationToken& token, unsigned serial);
  void ShowDisplay(float remaining);

  std::optional<Platform::Async::CancellationSource> cts;
  unsigned countSerial = 0;  // tells the latest count from an older one
  bool counting = false;
};

}  // namespace Vorn::Game::Levels::Common
