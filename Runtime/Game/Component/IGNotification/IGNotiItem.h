#pragma once
// One reusable toast on screen: its text and the animator that plays it in and out.

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::IGNotification {

class IGNotiItem : public Platform::Component {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::UI::Text> message;
  Platform::Ref<Platform::Animator> animator;

  /// Hides the toast; meant for the end of its animation.
  void OnCompleteEvent();
};

}  // namespace Vorn::Game::Component::IGNotification
