#pragma once
// Plays five stones through the pointer alone: taps the start button, taps the catch tutorial's
// button, and in every catch phase holds the pointer down and slides the hand. To win it keeps the
// hand under the falling stone; to lose it keeps the hand at the border away from the stone, so the
// stone lands.

namespace Vorn::Game::Levels::FStone {
class FStoneGameLogic;
class FStoneUIManager;
}  // namespace Vorn::Game::Levels::FStone

namespace Vorn::Autoplay {

class FiveStonesBot {
 public:
  explicit FiveStonesBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

 private:
  void Steer(Game::Levels::FStone::FStoneGameLogic& logic);

  bool win;
  bool pressed = false;
  bool startTapped = false;
  bool tutorialTapped = false;
};

}  // namespace Vorn::Autoplay
