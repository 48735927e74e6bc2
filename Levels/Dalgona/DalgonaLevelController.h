#pragma once
// The biscuit of this play: picks it from the saved biscuit index, draws its outline, counts the cut
// points and, in the cracking phase, moves the hands that break the pieces off.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::DalgonaChallange {

enum class BiscuitType { Umbrella = 0, Circle = 1, Triangle = 2, Square = 3 };

class DalgonaLevelController : public Common::LevelBehaviour {
 public:
  using PositionRotationValues = Utils::TransformUtils::PositionRotationValues;

  /// One piece to crack off and the hands' poses for it.
  struct HandsBuscuitData {
    Platform::Ref<Platform::Transform> breakPart;
    PositionRotationValues rightHand;
    PositionRotationValues leftHand;
    /// True when the right hand takes the piece.
    bool rightHandCrack = false;
  };

  struct LevelBisquitData {
    BiscuitType biscuitType = BiscuitType::Umbrella;
    PositionRotationValues lineRendPosRot;
    std::vector<HandsBuscuitData> crackDataHolder;
    std::vector<glm::vec3> lineRendPositions;
    std::vector<Platform::Ref<Platform::Collider>> hitPointsColliders;
  };

  std::vector<LevelBisquitData> levelBiscuitDatas;
  Platform::Ref<Platform::LineRenderer> lineRenderer;
  std::vector<Platform::Ref<Platform::Animator>> drellCharAnimators;
  Platform::Ref<Platform::Transform> rightHand;
  Platform::Ref<Platform::Transform> leftHand;
  Platform::Ref<Platform::Transform> levelCam;
  Platform::Ref<Platform::Transform> levelPen;
  std::vector<glm::vec3> levelPenStartPos;
  std::vector<Platform::Ref<Platform::SceneObject>> bisquits;

  LevelBisquitData currentBiscuitLevel;
  int _currentLevelIndex = 0;
  int crackCounter = 0;

  void Start() override;

  /// The needle cut `collider`: it is disabled and the fill bar told; the last one starts phase 2.
  void SetHitObject(Platform::Collider* collider);
  /// Cracks the next piece off; `isCrackFailed` ends the play with the fail sequence after the break.
  void SetCrack(bool isCrackFailed);

  /// The biscuit index for a saved index and a number of biscuits (never negative).
  static int BiscuitIndex(int savedIndex, int count);

 private:
  void BreakPiece(Platform::Transform* hand, const PositionRotationValues& pose, const HandsBuscuitData& piece,
                  bool isCrackFailed);
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
