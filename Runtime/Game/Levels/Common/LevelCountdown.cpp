/*
 * Runs the countdown as a chain of one-frame waits. StartCountdown creates a cancellation source
 * and a serial number, then calls Count, which subtracts a frame, shows the result and schedules
 * itself again until the time is used up. Stopping or disposing cancels the source, which breaks
 * the chain at its next wait. Derived classes attach through the virtual hooks, and Init has to
 * run for their topic subscriptions to be made.
 */
#include "Runtime/Game/Levels/Common/LevelCountdown.h"

#include <cmath>

#include <fmt/format.h>

#include "Platform/Async/Delay.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Levels::Common {

using Platform::Async::CancellationSource;
using Platform::Async::CancellationToken;

void LevelCountdown::Init() {
  SetSubscriptions();
  ResetTimer();
}

void LevelCountdown::ResetTimer() {
  timerCount = static_cast<float>(maxDuration);
  if (auto* label = timerLabel.get()) label->SetText(ResetText());
  OnReset();
}

void LevelCountdown::StartTimer() {
  StartCountdown();
  isCountDownOn = true;
}

void LevelCountdown::StartCountdown() {
  CancellationSource source;
  cts = source;
  timerCount = static_cast<float>(maxDuration);
  counting = true;
  Count(source.Token(), ++countSerial);
}

// One frame of the count. The token is this count's own copy, so a stop that releases the source while
// the count is in a call (the completion publishing the level's end, say) leaves nothing dangling, and
// nothing of the countdown is touched after OnCountdownComplete.
void LevelCountdown::Count(const CancellationToken& token, unsigned serial) {
  if (token.IsCancellationRequested()) return;
  if (timerCount > 0.0f) {
    // This may go below zero: 0.01 s left minus a 0.016 s frame shows "00:00" now, and completion
    // follows on the next frame.
    timerCount -= Platform::Time::deltaTime();
    ShowDisplay(timerCount);
    // The wait can outlast the component, so the continuation holds a Ref and checks it before
    // use.
    Platform::Ref<LevelCountdown> self(this);
    Platform::Async::NextFrame(Platform::LoopStage::FrameStep, token)
        .ContinueWith([self, token, serial](const Platform::Async::Task<>& wait) {
          LevelCountdown* countdown = self.get();
          if (countdown && wait.IsSucceeded()) countdown->Count(token, serial);
        });
    return;
  }
  timerCount = 0.0f;
  // A count that is no longer the latest must not mark the newer one as ended.
  if (serial == countSerial) counting = false;
  ShowDisplay(0.0f);
  if (isCountDownOn) OnCountdownComplete();
}

void LevelCountdown::LevelEnd() {
  if (isCountDownOn) StopCountdown();
}

void LevelCountdown::StopCountdown() {
  if (cts && !cts->IsCancellationRequested()) {
    // The local copy keeps the source usable after the member is emptied, so whatever Cancel
    // triggers already sees the countdown as stopped.
    CancellationSource released = *cts;
    cts.reset();
    counting = false;
    released.Cancel();
  }
  isCountDownOn = false;
}

void LevelCountdown::Dispose() {
  // Unsubscribing comes first, so the start topic cannot begin a new count during the teardown.
  SetUnSubscriptions();
  if (cts) {
    CancellationSource released = *cts;
    cts.reset();
    counting = false;
    released.Cancel();
  }
  LevelBehaviour::Dispose();
}

std::string LevelCountdown::FormatTime(float seconds) {
  const float t = seconds > 0.0f ? seconds : 0.0f;
  const float whole = std::floor(t);
  const int s = static_cast<int>(whole);
  // Rounded down, like the seconds: 7.25 gives 7 and 25, shown as "07:25".
  const int h = static_cast<int>(std::floor((t - whole) * 100.0f));
  return fmt::format("{:02}:{:02}", s, h);
}

void LevelCountdown::ShowDisplay(float remaining) {
  if (auto* label = timerLabel.get()) label->SetText(FormatTime(remaining));
  OnDisplay(remaining);
}

}  // namespace Vorn::Game::Levels::Common
