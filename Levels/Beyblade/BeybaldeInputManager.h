#pragma once
// The beyblade level's input: holding the pointer winds the ropes onto the top one after another;
// once all are wound, a release and a new press launch it.

#include <vector>

#include <glm/glm.hpp>

#include "Levels/Beyblade/BeybladeGameManager.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

class BeybaldeInputManager : public Platform::Component {
 public:
  /// Wound in this order.
  std::vector<Platform::Ref<Platform::Transform>> ropes;
  Platform::Ref<Platform::ParticleSystem> cloud;
  Platform::Ref<BeybladeGameManager> gameManager;
  /// Ropes wound per second.
  float fillSpeed = 1;
  /// Each rope's full local scale.
  std::vector<glm::vec3> scales;
  float ropeFill = 0;
  int ropeIndex = 0;
  /// Winding allowed, launch armed, pointer held, all ropes wound.
  bool canInput = false, canInput2 = false, inputDown = false, inputLock = false;

  void OnCreated() override;
  void FrameStep() override;
};
