#pragma once
// Plays the basketball level through the pointer alone: it presses the waiting ball, drags off it to
// a release point and lets go. To win it releases where the throw drops the ball through the hoop
// (found by following the throw's flight step by step); to lose it throws two balls short and then
// waits for the clock to run out.

#include <optional>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::ZQ::Basketball {
class ZQ_Ball;
}

namespace Vorn::Autoplay {

class BasketballBot {
 public:
  /// Short throws the losing bot makes before it waits.
  static constexpr int kLoseShots = 2;

  explicit BasketballBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Releases made after a drag off the ball.
  int Shots() const { return shots; }

  /// The release point on the screen's vertical centre line whose throw of `ball` passes closest
  /// to the hoop's centre on its way down; none without a camera or hoop.
  static std::optional<glm::vec2> AimPoint(const Game::Levels::ZQ::Basketball::ZQ_Ball& ball);
  /// A release point whose throw lands well short of the hoop.
  static glm::vec2 ShortPoint();

 private:
  enum class Stage { Idle, Pressed, Dragged };

  bool win;
  bool done = false;
  bool pressed = false;
  Stage stage = Stage::Idle;
  int dragFrames = 0;
  int shots = 0;
  glm::vec2 target{0};
};

}  // namespace Vorn::Autoplay
