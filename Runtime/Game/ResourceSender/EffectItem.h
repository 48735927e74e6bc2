#pragma once
// Sits on a burst effect object; its animation ends by hiding the object.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::ResourceSender {

class EffectItem : public Platform::Component {
 public:
  void OnComplete() { sceneObject()->SetActive(false); }
};

}  // namespace Vorn::Game::ResourceSender
