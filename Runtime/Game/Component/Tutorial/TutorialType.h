#pragma once
// The kinds of tutorial panel, by the gesture or message each one shows.

namespace Vorn::Game::Component::Tutorial {

enum class TutorialType { Stretch = 0, Swipe = 1, Info = 2, InfiniteTuto = 3, Hold = 4, SwipeLeft = 5, SwipeRight = 6 };

/// True for the seven kinds above; a number cast from elsewhere may be none of them.
constexpr bool IsKnownTutorialType(TutorialType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(TutorialType::SwipeRight);
}

}  // namespace Vorn::Game::Component::Tutorial
