/*
 * Closes the sideways gap by the rig's weight: from x 0 to a target at 2, weight 0.5 gives 1; y
 * and z are kept.
 */
#include "Levels/Ponpon/PonponBodyFollow.h"

namespace Vorn::Game::Levels::Ponpon {

void PonponBodyFollow::LateFrameStep() {
  if (!rig || !target) return;
  glm::vec3 at = transform()->position();
  at.x += (target->position().x - at.x) * rig->weight();
  transform()->SetPosition(at);
}

}  // namespace Vorn::Game::Levels::Ponpon
