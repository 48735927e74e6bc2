#pragma once
// The player's first touch of a play: the controller that reads the input keeps one and calls
// CheckFirstTouch on every press (or jump). The first call publishes the level's start topics, in the
// order given ("glass_events.start_timer" then "glass_events.player_started"; ponpon and duck have one),
// which hide the tutorial hint and start the level countdown. Later calls do nothing.

#include <initializer_list>
#include <vector>

#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Common {

class FirstTouch {
 public:
  FirstTouch(std::initializer_list<Events::Topic<>> startTopics) : topics(startTopics) {}

  /// True (and the topics published) on the first call only.
  bool CheckFirstTouch();
  bool IsFirstTouch() const { return isFirstTouch; }

 private:
  std::vector<Events::Topic<>> topics;
  bool isFirstTouch = true;
};

}  // namespace Vorn::Game::Levels::Common
