#pragma once
// The texts on the hoop: the score against the target ("3/10") and the seconds left ("<sprite=12>27s",
// sprite 12 of the text's sprite set being the clock icon).

#include <string>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

class ZQ_HoopCanvas : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Text> timerText;
  Platform::Ref<Platform::UI::Text> scoreText;

  static std::string ScoreText(int score, int targetScore);
  static std::string TimerText(int seconds);

  void SetScoreText(int score, int targetScore);
  void SetTimerText(int seconds);
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball
