#pragma once
// Base of every shell view: a scene component that, when its container is built, adds itself and its
// presenter or service to that container. The base adds nothing.

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game {

class RegisterModule : public Platform::Component {
 public:
  virtual void Register(Platform::DI::ScopeBuilder& builder) {}
};

/// The same contract for components serialised by the inspector package; adds nothing.
class RegisterSerializedModule : public Platform::Component {
 public:
  virtual void Register(Platform::DI::ScopeBuilder& builder) {}
};

}  // namespace Vorn::Game
