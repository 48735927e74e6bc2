#pragma once
// The carousel's screen: the hints, the collected-people counter ("2/4") and the 60-second clock,
// which ends the play as a loss when it runs out.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselUIController : public Common::LevelBehaviour {
 public:
  static constexpr float kTutorialSeconds = 4.0f;

  Platform::Ref<Platform::SceneObject> startTutorialTextObj;
  Platform::Ref<Platform::SceneObject> swerveToCutTutorailObj;
  Platform::Ref<Platform::SceneObject> findCorrectAmountPeopleTutorialObj;
  Platform::Ref<Platform::SceneObject> runtoExitTutorial;
  Platform::Ref<Platform::UI::Text> collectedAmountText;
  Platform::Ref<Platform::SceneObject> collectedAmountTextHolder;
  Platform::Ref<Platform::SceneObject> timerHolder;
  glm::vec4 defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 warningColor{1.0f, 0.0f, 0.0f, 1.0f};
  float countdownDuration = 60.0f;
  Platform::Ref<Platform::UI::Text> countdownText;
  glm::vec4 counterTextSetRed{0.9f, 0.2f, 0.2f, 1.0f};
  glm::vec4 counterTextSetGreen{0.2f, 0.85f, 0.3f, 1.0f};

  void CounterSetDisplay(int target);
  void UpdatePlayerCounter();
  void SetCountdownTimer(bool running);
  void CloseStartTutorial();
  void RunToExitTutorialSet();
  /// Stops and hides the clock and puts it back to the full duration.
  void ResetTimer();

  float TimeRemaining() const { return _timeRemaining; }
  bool IsCountingDown() const { return _isCountingDown; }
  void Dispose() override;

 protected:
  void OnCreated() override;
  void FrameStep() override;

 private:
  void UpdateTimerDisplay();
  void OnCountdownFinished();

  float _timeRemaining = 0.0f;
  bool _isCountingDown = false;
  int _playerCollectCounter = 0;
  Utils::DelayTask delayTask;
  bool _isEnd = false;
};

/// The clock's text: "1:00", "0:59", "0:05".
std::string CarouselClockText(float timeRemaining);

}  // namespace Vorn::Game::Levels::Carousel
