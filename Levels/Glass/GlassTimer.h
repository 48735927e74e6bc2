#pragma once
// The bridge's countdown: the level clock started by the first jump and stopped at the level's end,
// with a ring that empties as the time runs out and turns from the full colour through the middle
// colour to the empty one. At zero it reports the time-out and stays on.

#include <string>
#include <vector>

#include "Platform/Render/Color.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Runtime/Game/Levels/Common/LevelCountdown.h"

namespace Vorn::Game::Levels::Glass {

class GlassTimer : public Common::LevelCountdown {
 public:
  Platform::Ref<Platform::UI::Image> outerCircle;  // the ring, drawn with a fill amount
  std::vector<Platform::Color> fillColors{Platform::Color::green(), Platform::Color::yellow(),
                                          Platform::Color::red()};  // [0] full, [1] middle, [2] empty

  void SetSubscriptions() override;
  void SetUnSubscriptions() override;

  /// How full the ring is with `remaining` seconds left: 1 at the full time, 0 at zero (and for a
  /// clock without a duration).
  float FillFor(float remaining) const;
  /// The ring's colour at fill `f`.
  Platform::Color ColorFor(float f) const;

 protected:
  std::string ResetText() const override { return "15:00"; }
  void OnReset() override;
  void OnDisplay(float remaining) override;
  void OnCountdownComplete() override;

 private:
  Platform::Color FillColor(std::size_t i) const;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass
