/*
 * Turns plain numbers into the two strings on the hoop; the builders only make text, and the
 * setters do nothing while their text reference is unset.
 */
#include "Levels/Basketball/ZQ_HoopCanvas.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

std::string ZQ_HoopCanvas::ScoreText(int score, int targetScore) {
  return std::to_string(score) + "/" + std::to_string(targetScore);
}

std::string ZQ_HoopCanvas::TimerText(int seconds) { return "<sprite=12>" + std::to_string(seconds) + "s"; }

void ZQ_HoopCanvas::SetScoreText(int score, int targetScore) {
  if (scoreText) scoreText->SetText(ScoreText(score, targetScore));
}

void ZQ_HoopCanvas::SetTimerText(int seconds) {
  if (timerText) timerText->SetText(TimerText(seconds));
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball
