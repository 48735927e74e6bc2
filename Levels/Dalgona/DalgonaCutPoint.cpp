/*
 * Copies the collider's enabled state to the dot late in the frame, so whoever disables the
 * collider need not know about the dot.
 */
#include "Levels/Dalgona/DalgonaCutPoint.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::DalgonaChallange {

void DalgonaCutPoint::LateFrameStep() {
  const auto* collider = sceneObject()->Get<Platform::Collider>();
  auto* dot = sceneObject()->Get<Platform::Primitive>();
  if (collider && dot) dot->SetEnabled(collider->enabled());
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
