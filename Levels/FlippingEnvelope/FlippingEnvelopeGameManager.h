#pragma once
// The flipping-envelope level's state (first touch, whether the player may act, whether the last
// throw hit), its confetti and the camera's play view. Reached through instance().

#include <glm/glm.hpp>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

class FlippingEnvelopeGameManager : public Tool::Singleton<FlippingEnvelopeGameManager> {
 public:
  bool FirstTouch() const { return _firstTouch; }
  void SetFirstTouch(bool value) { _firstTouch = value; }
  bool CanIPlay() const { return _canIPlay; }
  void SetCanIPlay(bool value) { _canIPlay = value; }
  bool IsWin() const { return _isWin; }
  void SetIsWin(bool value) { _isWin = value; }
  Platform::SceneObject* SuccesParticle() const { return succesParticle.get(); }

  Platform::Ref<Platform::SceneObject> succesParticle;
  Platform::Ref<Platform::Camera> cam;
  glm::vec3 camPos{0};
  /// Euler angles in degrees.
  glm::vec3 camRot{0};

 private:
  bool _firstTouch = false;
  bool _canIPlay = true;
  bool _isWin = false;
};

}  // namespace Vorn::Game::Levels::FlippingEnvelope
