#pragma once
// What an Animator reports about the state a layer is playing.

#include <string>

namespace Platform {

struct PlayingState {
  bool IsName(const std::string& name) const;
  /// True when no state is playing (a layer without states).
  bool empty() const { return shortNameHash == 0 && name.empty(); }

  std::string name;
  int shortNameHash = 0;
  /// Time in the state over its length; its whole part counts the loops (it keeps growing past 1).
  float normalizedTime = 0;
  /// Seconds of one pass.
  float length = 0;
  bool loop = false;
  /// The state's own speed times its speed parameter.
  float speed = 1;
};

}  // namespace Platform
