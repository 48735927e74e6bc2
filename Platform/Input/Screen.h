#pragma once
// The device screen in pixels. Screen coordinates start at the bottom-left corner with y pointing up.
// A phone in portrait by default; tests and the app may set another size.

namespace Platform {

class Screen {
 public:
  static int width();
  static int height();
  /// Sets the screen size (both at least 1 pixel). Back to the default at the first use after Player::Reset.
  static void SetSize(int width, int height);

  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
};

}  // namespace Platform
