#pragma once
// Camera, needle and phase control of the dalgona level: the intro camera flight on the first tap,
// carving (the needle follows the drag, its ray finds cut points and the fail area), the move to the
// cracking pose, the cracking taps, and the two ends.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/Dalgona/DalgonaLevelController.h"
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Render/PaintableTexture.h"
#include "Platform/Render/Ray.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaLevelCameraPinController : public Common::LevelBehaviour {
 public:
  using PositionRotationValues = Utils::TransformUtils::PositionRotationValues;

  Platform::Ref<Platform::Transform> penTransform;
  Platform::Ref<Platform::Transform> cameraTransform;
  Platform::Ref<Platform::SceneObject> biscuitCap;
  Platform::Ref<Platform::SceneObject> lineObject;
  Platform::Ref<Platform::SceneObject> tutorial3;
  Platform::Ref<Platform::SceneObject> tutorial4;
  float followSpeed = 0;
  float maxNeedleMoveRadius = 0;
  Platform::Ref<Platform::SceneObject> dustParticle;
  float interDivider = 0;
  float interSpeed = 0;
  std::vector<Platform::Ref<Platform::SceneObject>> startModels;
  Platform::Ref<Platform::SceneObject> myGunner;
  Platform::Ref<DalgonaLevelUIPinController> dalgonaLevelUIPinController;
  Platform::Ref<Platform::PaintableTexture> qmPaintableMeshTexture;
  PositionRotationValues camStartPosRot;
  PositionRotationValues camStartAnimPosRot;
  PositionRotationValues camCutPosRot;
  PositionRotationValues camCrackPosRot;
  PositionRotationValues camFailPosRot;
  std::vector<glm::vec3> levelCamStartPos;
  int faillayerMask = 0;
  int successLayerMask = 0;
  float failTimeAmount = 0;
  Platform::Ref<DalgonaLevelController> dalgonaLevelController;

  // Run-time state, public for the bot and the tests.
  float dist = 0;
  bool _onNonCutPlace = false;
  glm::vec3 _pinStartPos{0};
  glm::vec3 _camStartPos{0};
  glm::vec3 _penOffset{0};
  Platform::Ray _penRay;
  Platform::RaycastHit _penHit;
  float _nonCutTimer = 0;
  bool _isStarted = false;
  bool _isPhase2 = false;
  bool _onAnim = false;
  bool _changeStateHolder = false;
  std::unique_ptr<Vorn::Game::Component::Drag::DragMovement> dragMovement;

  /// True once an end (the fail sequence or the success) has begun.
  bool IsEnded() const { return _isEnded; }

  void Start() override;
  void FrameStep() override;
  void PhysicsStep() override;

  /// The fail sequence.
  void OnCountdownEnded();
  void OnSetPhase2();
  void OnResumePhase2();
  void OnDalgonaLevelSuccess();

 protected:
  void OnDestroyed() override;

 private:
  void StartIntro();
  void ClearPaint();

  bool _isEnded = false;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
