#pragma once
// Base of every shell view: a scene component that, when its container is built, adds itself and its
// presenter or service to that container. The base adds nothing.

#include "Platform/DI/ContainerBuilder.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game {

class RegisterModule : public Platform::Component {
 public:
  virtual void Register(Platform::DI::ContainerBuilder& builder) {}
};

/// The same contract for components serialised by the inspector package; adds nothing.
class RegisterSerializedModule : public Platform::Component {
 public:
  virtual void Register(Platform::DI::ContainerBuilder& builder) {}
};

}  // namespace Vorn::Game
