#pragma once
// A level countdown on two of the level's topics: it starts on the start topic (the first press),
// stops on the completion topic whatever the result, and at zero publishes the completion topic with
// false, losing the play, and turns itself off. The duck pond and ponpon clocks are this one countdown
// on their own topics:
//
//   class DuckTimer : public TopicCountdown {
//    public:
//     DuckTimer() : TopicCountdown(DuckLevelEvents::PLAYER_STARTED, DuckLevelEvents::LEVEL_COMPLETED) {}
//   };

#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Levels/Common/LevelCountdown.h"

namespace Vorn::Game::Levels::Common {

class TopicCountdown : public LevelCountdown {
 public:
  void SetSubscriptions() override;
  void SetUnSubscriptions() override;
  /// The completion topic's handler (the result does not matter).
  void LevelCompleted(bool isSucc);

 protected:
  /// `start` and `completion` are the level's topics, which outlive every countdown.
  TopicCountdown(const Events::Topic<>& start, const Events::Topic<bool>& completion)
      : startTopic(&start), completionTopic(&completion) {}

  void OnCountdownComplete() override;

 private:
  const Events::Topic<>* startTopic;
  const Events::Topic<bool>* completionTopic;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Common
