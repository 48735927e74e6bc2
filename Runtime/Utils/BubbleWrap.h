#pragma once
// The guarded call: runs an action and turns any error it raises into one error line
// " [BUBBLE] " + the error, then returns normally. Levels run their teardown through it.

#include <functional>

class BubbleWrap {
 public:
  BubbleWrap() = delete;

  static void Execute(const std::function<void()>& action);
};
