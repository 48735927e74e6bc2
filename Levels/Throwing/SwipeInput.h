#pragma once
// The press and release of a throwing swipe, shared by the throwing levels' input managers. While a
// throw is allowed, a press marks where the swipe starts and the release after it ends the swipe; a
// release whose press came before throwing was allowed is ignored, so no swipe is measured from a stale
// point.

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::Throwing {

class SwipeInput {
 public:
  bool CanThrow() const { return canThrow; }
  /// Allows or stops throwing; either way a press seen before is forgotten.
  void SetCanThrow(bool value);
  /// Reads this frame's pointer; true on the release that ends a press made while throwing was allowed
  /// (never while throwing is not allowed). PressPoint and ReleasePoint then hold the swipe.
  bool Released();
  /// Screen positions of the swipe's press and release.
  glm::vec2 PressPoint() const { return pressPoint; }
  glm::vec2 ReleasePoint() const { return releasePoint; }

 private:
  bool canThrow = false;
  bool pressSeen = false;
  glm::vec2 pressPoint{0};
  glm::vec2 releasePoint{0};
};

}  // namespace Vorn::Game::Levels::Throwing
