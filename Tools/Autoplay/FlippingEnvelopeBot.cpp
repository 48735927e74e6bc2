/*
 * Times taps against the sweeping marker of the envelope level. The first tap starts play; after
 * that FrameStep compares the marker with the target box, first in x and, once x is chosen, in z.
 * The level's own flags tell which axis is open, so the bot keeps no phase of its own.
 */
#include "Tools/Autoplay/FlippingEnvelopeBot.h"

#include <cmath>

#include <glm/glm.hpp>

#include "Levels/FlippingEnvelope/AimController.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeGameManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {

using namespace Game::Levels::FlippingEnvelope;

FlippingEnvelopeBot::FlippingEnvelopeBot(bool playToWin) : win(playToWin) {}

void FlippingEnvelopeBot::Tap() {
  Platform::Pointer::Tap({540, 960});
  ++taps;
}

void FlippingEnvelopeBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* game = Platform::SceneLoader::FindFirst<FlippingEnvelopeGameManager>();
  auto* aim = Platform::SceneLoader::FindFirst<AimController>();
  if (!game || !aim || !game->CanIPlay()) return;
  if (!game->FirstTouch()) {
    Tap();
    return;
  }
  Platform::Transform* marker = aim->aimTransform.get();
  if (!marker || !marker->sceneObject()->activeSelf()) return;
  const glm::vec3 p = marker->position();
  // The box's middle and half its size; the marker moves at most a tenth of a metre a frame.
  const float cx = (aim->targetMaxMinX.x + aim->targetMaxMinX.y) / 2;
  const float cz = (aim->targetMaxMinZ.x + aim->targetMaxMinZ.y) / 2;
  // The x member holds the maximum and y the minimum: (1.2, 0.8) gives centre 1 and half size 0.2.
  // Winning then taps within 0.1 of the centre, losing beyond 0.6.
  const float hx = (aim->targetMaxMinX.x - aim->targetMaxMinX.y) / 2;
  const float hz = (aim->targetMaxMinZ.x - aim->targetMaxMinZ.y) / 2;
  if (!aim->IsChooseXPos()) {
    const float off = std::abs(p.x - cx);
    if (win ? off < hx / 2 : off > hx * 3) Tap();
  } else if (!aim->IsChooseZPos()) {
    // When losing, x already misses, so any z will do.
    if (!win || std::abs(p.z - cz) < hz / 2) Tap();
  }
}

}  // namespace Vorn::Autoplay
