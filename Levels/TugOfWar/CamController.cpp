/*
 * Checks a view index, then starts one tween for the camera's position and one for its rotation.
 */
#include "Levels/TugOfWar/CamController.h"

#include <string>

#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::TugOfWar {

void CamController::ChangeCam(int i) {
  if (i < 0 || i >= static_cast<int>(camPosList.size())) {
    Utils::VornLogger::LogError("CamController: no camera view " + std::to_string(i));
    return;
  }
  Platform::Camera* camera = cam.get();
  if (!camera) return;
  Platform::Transform* t = camera->transform();
  // Both tweens start together and share one duration, so position and rotation finish together.
  Bag().Add(Platform::Tweening::MoveTo(t, camPosList[i].CamPos, kMoveSeconds));
  Bag().Add(Platform::Tweening::RotateTo(t, camPosList[i].CamRot, kMoveSeconds));
}

}  // namespace Vorn::Game::Levels::TugOfWar
