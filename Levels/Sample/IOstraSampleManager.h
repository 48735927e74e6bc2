#pragma once
// What the sample level's presenter and initializer ask of its manager.

namespace Vorn::Game::Levels::OstraSample {

class IOstraSampleManager {
 public:
  virtual ~IOstraSampleManager() = default;
  /// Writes the manager's greeting to the game log.
  virtual void PrintTexts() = 0;
  /// Ends the play as a success (the first end only).
  virtual void OnCloseBtnClicked() = 0;
  /// Ends the play as a fail (the first end only).
  virtual void OnFailBtnClicked() = 0;
};

}  // namespace Vorn::Game::Levels::OstraSample
