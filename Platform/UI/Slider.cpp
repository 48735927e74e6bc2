/*
 * Maps pointer positions to values in the range; presses and drags both pass through MoveTo and
 * SetValue, so they clamp and notify just as code calls do.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

void Slider::SetRange(float minValue, float maxValue) {
  low = minValue;
  high = maxValue;
  current = Clamp(current);
}

// The ends are ordered first because std::clamp needs its lower bound first, and a range may run
// backwards.
float Slider::Clamp(float value) const { return std::clamp(value, std::min(low, high), std::max(low, high)); }

void Slider::SetValue(float value) {
  const float next = Clamp(value);
  if (next == current) return;
  current = next;
  changed.Invoke(current);
}

void Slider::SetValueWithoutNotify(float value) { current = Clamp(value); }

float Slider::normalizedValue() const { return high == low ? 0.0f : (current - low) / (high - low); }

void Slider::MoveTo(float screenX) {
  if (!IsInteractable()) return;
  const auto* rect = sceneObject()->Get<RectTransform>();
  if (!rect) return;
  const Rect r = rect->ScreenRect();
  // With a range of 10..20 and a rectangle at x 100, width 200, a pointer at 150 gives t 0.25 and
  // value 12.5.
  const float t = r.width > 0 ? std::clamp((screenX - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
  SetValue(low + t * (high - low));
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Control::OnPointerDown(data);
  MoveTo(data.position.x);
}

void Slider::OnDrag(const PointerEventData& data) { MoveTo(data.position.x); }

}  // namespace Platform::UI
