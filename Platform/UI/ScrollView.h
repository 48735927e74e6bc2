#pragma once
// A scrolling view: the content element that moves inside the viewport, and the directions it may
// move in. Whoever scrolls it moves the content's anchored position.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

class ScrollView : public Component {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
};

}  // namespace Platform::UI
