#pragma once
// A horizontal progress strip: the content slides between two x positions as the rate goes from 0 to 1.

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::Component::Main {

class ProgressUI : public Platform::Component {
 public:
  float rate = 0.0f;  // 0 to 1
  Platform::Ref<Platform::UI::RectTransform> contentRect;
  float minValue = 0.0f;
  float maxValue = 0.0f;
  std::vector<float> scrollRateByShow;

  /// After a value is changed in the editor: the content goes to (rate mapped onto [minValue,
  /// maxValue], 0).
  void OnValidate();
  /// The same with scrollRateByShow[index] for the rate; an index outside the list is logged and ignored.
  void SetScrollRate(int index);

 private:
  void Place(float value);
};

}  // namespace Vorn::Game::Component::Main
