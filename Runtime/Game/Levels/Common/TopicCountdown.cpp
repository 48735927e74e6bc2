/*
 * Ties the countdown to its two topics, with one flag covering both subscriptions so that they are
 * added and removed together.
 */
#include "Runtime/Game/Levels/Common/TopicCountdown.h"

#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Common {

using Events::VornBus;

void TopicCountdown::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(*startTopic, this, &TopicCountdown::StartTimer);
  VornBus::Subscribe(*completionTopic, this, &TopicCountdown::LevelCompleted);
}

void TopicCountdown::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(*startTopic, this, &TopicCountdown::StartTimer);
  VornBus::Unsubscribe(*completionTopic, this, &TopicCountdown::LevelCompleted);
}

// While subscribed, this also runs for the countdown's own losing message, since
// OnCountdownComplete publishes on the topic this object listens to.
void TopicCountdown::LevelCompleted(bool) { LevelEnd(); }

void TopicCountdown::OnCountdownComplete() {
  VornBus::Publish(*completionTopic, false);  // re-enters LevelEnd: that is fine
  isCountDownOn = false;
}

}  // namespace Vorn::Game::Levels::Common
