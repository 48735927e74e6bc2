/*
 * Keeps one fill value that taps raise and a repeating timer lowers, and turns it each frame into
 * a marker position, a colour and a push on the teams. Two delay chains run beside the frame step,
 * one draining the bar and one sliding the zone; each step books the next, and a chain ends once
 * the game is over. Until the first touch both keep ticking without changing anything.
 */
#include "Levels/TugOfWar/ProgressBar.h"

#include <algorithm>

#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/TapController.h"
#include "Platform/Random/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::TugOfWar {

using Utils::TimerUtils;

void ProgressBar::Start() {
  // The fill image's rectangle in its own space, around its pivot.
  if (Platform::UI::Image* image = filledBar.get()) {
    auto* rect = image->sceneObject()->Get<Platform::UI::RectTransform>();
    if (rect) {
      const Platform::UI::Rect screen = rect->ScreenRect();
      // The pivot is the origin here: a 400 wide rectangle with pivot 0.5 runs from -200 to 200.
      const glm::vec2 min = -rect->pivot() * screen.size();
      _startPosition = min;
      _endPosition = min + screen.size();
    }
  }
  Bag().Add(TimerUtils::Delay(kDecayStartDelay)).OnComplete([this] { DecayLoop(); });
  Bag().Add(TimerUtils::Delay(kZoneStartDelay)).OnComplete([this] { ZoneLoop(); });
}

bool ProgressBar::LevelOn() {
  GameManager* manager = GameManager::instance();
  return manager && !manager->GameOver();
}

void ProgressBar::DecayLoop() {
  if (!LevelOn()) return;
  if (GameManager::instance()->FirstTouch() && _fillAmount > 0) {
    _fillAmount = std::max(0.0f, _fillAmount - reduceAmount);
  }
  Bag().Add(TimerUtils::Delay(kDecayInterval)).OnComplete([this] { DecayLoop(); });
}

void ProgressBar::ZoneLoop() {
  if (!LevelOn()) return;
  if (GameManager::instance()->FirstTouch()) {
    if (Platform::UI::RectTransform* zone = targetBar.get()) {
      const float to = Platform::Random::Range(targetBarMinMaxPos.x, targetBarMinMaxPos.y);
      Platform::Ref<Platform::UI::RectTransform> ref(zone);
      Bag().Add(Platform::Tweening::Tweens::To<float>(
          ref, [zone] { return zone->anchoredPosition().x; },
          [zone](const float& x) { zone->SetAnchoredPosition({x, zone->anchoredPosition().y}); }, to,
          kZoneSlideSeconds));
    }
  }
  // The interval is longer than the slide, 3 seconds against 0.5, so a slide has ended before the
  // next begins.
  Bag().Add(TimerUtils::Delay(kZoneInterval)).OnComplete([this] { ZoneLoop(); });
}

float ProgressBar::MarkerX() const {
  // Maps the fill onto the bar: between -200 and 200, a fill of 0.25 gives -200 + 0.25 * 400 =
  // -100.
  return _startPosition.x + std::clamp(_fillAmount, 0.0f, 1.0f) * (_endPosition.x - _startPosition.x);
}

bool ProgressBar::MarkerInside(float markerX) const {
  Platform::UI::RectTransform* zone = targetBar.get();
  if (!zone) return false;
  const float centre = zone->anchoredPosition().x;
  // With its centre at 100 and a width of 80, the zone takes in 60 to 140.
  const float half = zone->ScreenRect().width / 2;
  return centre - half <= markerX && markerX <= centre + half;
}

void ProgressBar::FrameStep() {
  GameManager* manager = GameManager::instance();
  if (!manager || !manager->FirstTouch() || manager->GameOver()) return;
  if (Platform::UI::Image* image = filledBar.get()) image->SetFillAmount(_fillAmount);
  const float markerX = MarkerX();
  if (Platform::UI::RectTransform* marker = icon.get()) {
    marker->SetAnchoredPosition({markerX, marker->anchoredPosition().y});
  }
  const bool inside = MarkerInside(markerX);
  if (Platform::UI::Image* image = filledBar.get()) image->SetColor(inside ? kInsideColor : kOutsideColor);
  // There is no neutral state: in each frame of play the teams are sent one way or the other.
  if (TapController* tap = tapController.get()) tap->MoveTeams(inside ? -TapController::kTeamStep : TapController::kTeamStep);
}

}  // namespace Vorn::Game::Levels::TugOfWar
