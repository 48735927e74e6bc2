/*
 * Keeps one boolean that Init overwrites and a click inverts; both then go through Apply, which
 * updates the animators first and the listeners last.
 */
#include "Runtime/Game/Component/Setting/CheckboxButtonItem.h"

namespace Vorn::Game::Component::Setting {

void CheckboxButtonItem::Init(bool state) {
  _checkState = state;
  Apply();
}

void CheckboxButtonItem::OnCheckButtonClick() {
  _checkState = !_checkState;
  Apply();
}

void CheckboxButtonItem::Apply() {
  if (_animator) _animator->SetBool("state", _checkState);
  if (_maskAnimator) _maskAnimator->SetBool("state", _checkState);
  onCheck.Invoke(_checkState);
}

}  // namespace Vorn::Game::Component::Setting
