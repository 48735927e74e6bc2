#pragma once
// A self-contained on/off widget: each state change sets the "state" parameter of its two animators
// (the box and its mask) and tells its listeners the new state.

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Signal.h"

namespace Vorn::Game::Component::Setting {

class CheckboxButtonItem : public Platform::Component {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::Animator> _maskAnimator;
  /// Called with the state at every Init and click.
  Platform::UI::Signal<bool> onCheck;

  /// Takes `state` and shows it.
  void Init(bool state);
  /// Flips the state and shows it; the widget's own button calls this.
  void OnCheckButtonClick();

  bool CheckState() const { return _checkState; }

 private:
  void Apply();

  bool _checkState = false;
};

}  // namespace Vorn::Game::Component::Setting
