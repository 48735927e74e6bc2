#pragma once
// Window mode's screenshots: a PNG (with its frame notes) each time a level starts, once during its play
// (a second after the first touch the level itself receives) and each time a result screen shows, taken
// once the screen has settled. Watches the bus through the app's tap.

#include <string>

#include "Runtime/Events/PublishRecord.h"

namespace Platform {
class Window;
}

namespace Vorn::App {

class Screenshots {
 public:
  /// `folder` empty: no screenshots.
  explicit Screenshots(std::string folder);

  void Observe(const Events::PublishRecord& record);
  /// Takes a due screenshot of the frame just drawn.
  void AfterRender(Platform::Window& window);

  /// Seconds a level start and a result screen are left to settle (pop-in tweens) before the shot.
  static constexpr double kLevelSettle = 2.5;
  static constexpr double kResultSettle = 1.5;
  /// Seconds after the level's first touch that the play shot is taken.
  static constexpr double kPlaySettle = 1.0;

 private:
  void Schedule(std::string name, double settle);

  std::string folder;
  std::string level = "level";  // the level type of the last start
  int count = 0;
  std::string dueName;
  double dueAt = -1;  // unscaled time of the pending shot; negative: none
  bool awaitingTouch = false;  // a level started and has had no touch yet
  double playAt = -1;          // unscaled time the play shot is due; negative: none
};

}  // namespace Vorn::App
