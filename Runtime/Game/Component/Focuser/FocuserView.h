#pragma once
// Puts a copy of one UI element above a dimming panel; tapping the copy does what tapping the element
// does. Registers itself and the focuser presenter.

#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Focuser {

class FocuserView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> panel;
  Platform::Ref<Platform::UI::Button> okBtn;
  Platform::Ref<Platform::Transform> hereParentTra;  // the copy goes here, above the panel

  /// Shows the panel and replaces whatever was focused by a copy of `element` at its world position.
  void OnFocused(Platform::Ref<Platform::Transform> element);
  /// Removes the copy and hides the panel.
  void OnUnfocused();

  void Register(Platform::DI::ScopeBuilder& builder) override;
  void OnDestroyed() override;

 private:
  void ClearCopies();

  Platform::Ref<Platform::SceneObject> _focusedObj;
  Platform::Rx::Disposable _copyBinding;
};

}  // namespace Vorn::Game::Component::Focuser
