/*
 * Plays each turn of the marble pit as one vertical swipe. The constructor works out the winning
 * length once from the pit's position; FrameStep queues the whole swipe when the level allows a
 * throw.
 */
#include "Tools/Autoplay/MarblePitBot.h"

#include <optional>

#include "Levels/MarblePit/MarblePitData.h"
#include "Levels/MarblePit/PitMarbleInputManager.h"
#include "Levels/MarblePit/PitMarbleThrow.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::MarblePit::MarblePitData;
using Game::Levels::MarblePit::PitMarbleInputManager;
using Game::Levels::MarblePit::PitMarbleThrow;

constexpr float kPressX = 540;
constexpr float kPressY = 700;
constexpr float kDownSwipe = 200;
// The middle of the ground slide (2 <= t < 2.4): z = 2.2 x power.
constexpr float kSlideMiddle = (2.0f + PitMarbleThrow::kRestEnd) / 2.0f;

}  // namespace

MarblePitBot::MarblePitBot(bool wantWin) : win(wantWin) {
  const std::optional<MarblePitData> data = MarblePitData::Load();
  const float pitZ = data ? data->pitCenter.z : 9.5f;
  // Slide distance is 2.2 x power and power is 0.02 per pixel, so a pit at 9.5 needs 9.5 / 2.2 /
  // 0.02, about 216 pixels: from y 700 up to about 916.
  winSwipe = pitZ / kSlideMiddle / 0.02f;  // below the 400 px past which a swipe counts less
}

void MarblePitBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* input = Platform::SceneLoader::FindFirst<PitMarbleInputManager>();
  if (!input || !input->CanThrow()) return;
  const float endY = win ? kPressY + winSwipe : kPressY - kDownSwipe;
  // All three steps are queued together; the Pending check holds back another swipe until they are
  // delivered.
  Platform::Pointer::Press({kPressX, kPressY});
  Platform::Pointer::MoveTo({kPressX, endY});
  Platform::Pointer::Release();
  ++swipes;
}

}  // namespace Vorn::Autoplay
