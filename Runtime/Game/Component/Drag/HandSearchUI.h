#pragma once
// The search hand's fill bar.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Component::Drag {

class HandSearchUI : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Image> fillImage;
  Platform::Ref<Platform::SceneObject> panel;

  /// Shows or hides the bar.
  void SetActive(bool value) {
    if (auto* p = panel.get()) p->SetActive(value);
  }
  /// The bar's fill amount, 0 to 1.
  void FillImage(float value) {
    if (auto* image = fillImage.get()) image->SetFillAmount(value);
  }
};

}  // namespace Vorn::Game::Component::Drag
