#pragma once
// Plays the duck pond through the pointer alone. To win it drags the aim mark ahead of a sliding
// clown, by the ball's flight time, and releases once the aim has settled and the cannon is ready;
// to lose it fires one shot over the stall and then waits for the clock to run out.

#include <optional>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::Duck {
class DuckCannonCotroller;
class DuckClownController;
}  // namespace Vorn::Game::Levels::Duck

namespace Vorn::Autoplay {

class DuckBot {
 public:
  explicit DuckBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Shots fired (releases that found the cannon ready).
  int Shots() const { return shots; }

 private:
  void UpdateWin(Game::Levels::Duck::DuckCannonCotroller& cannon, Game::Levels::Duck::DuckClownController& clowns);
  void UpdateLose(Game::Levels::Duck::DuckCannonCotroller& cannon);
  /// Where the pointer should be so the aim leads clown `index` by `lead` seconds; none when that
  /// point is out of the aim's reach.
  std::optional<glm::vec2> LeadPoint(Game::Levels::Duck::DuckCannonCotroller& cannon,
                                     Game::Levels::Duck::DuckClownController& clowns, int index, float lead) const;
  void Press(const glm::vec2& at);
  void Release();

  bool win;
  bool pressed = false;
  bool done = false;
  int target = -1;
  int shots = 0;
};

}  // namespace Vorn::Autoplay
