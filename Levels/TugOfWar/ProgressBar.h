#pragma once
// The tug of war's bar: taps fill it, it drains by itself, and its marker must stay inside a target
// zone that slides to a new place every few seconds. While the marker is inside, the bar is green
// and both teams slide towards the player's side; outside, red and towards the opponents'.

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::TugOfWar {

class TapController;

class ProgressBar : public Common::LevelBehaviour {
 public:
  static constexpr float kDecayStartDelay = 0.5f;
  static constexpr float kDecayInterval = 0.03f;
  static constexpr float kZoneStartDelay = 3.0f;
  static constexpr float kZoneInterval = 3.0f;
  static constexpr float kZoneSlideSeconds = 0.5f;
  static constexpr glm::vec4 kInsideColor{0, 1, 0, 1};
  static constexpr glm::vec4 kOutsideColor{1, 0, 0, 1};

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float value) { _fillAmount = value; }

  /// The marker's x for the current fill, and whether it lies inside the target zone (edges included).
  float MarkerX() const;
  bool MarkerInside(float markerX) const;
  glm::vec2 StartPosition() const { return _startPosition; }
  glm::vec2 EndPosition() const { return _endPosition; }

  void Start() override;
  void FrameStep() override;

  Platform::Ref<Platform::UI::Image> filledBar;
  Platform::Ref<Platform::UI::RectTransform> icon;
  float reduceAmount = 0;
  Platform::Ref<Platform::UI::RectTransform> targetBar;
  glm::vec2 targetBarMinMaxPos{0};
  Platform::Ref<TapController> tapController;

 private:
  /// True while the level is on (its manager exists and the game is not over).
  static bool LevelOn();
  void DecayLoop();
  void ZoneLoop();

  float _fillAmount = 0;
  glm::vec2 _startPosition{0};
  glm::vec2 _endPosition{0};
};

}  // namespace Vorn::Game::Levels::TugOfWar
