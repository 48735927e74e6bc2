#pragma once
// A horizontal slider from minValue (left edge) to maxValue (right edge), 0..1 by default. Pressing or
// dragging on it moves the value to the pointer. Listeners hear only real changes.

#include "Platform/Rx/Observable.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Signal.h"

namespace Platform::UI {

class Slider : public Control, public IDragHandler {
 public:
  float minValue() const { return low; }
  float maxValue() const { return high; }
  /// Sets the range (the value is clamped into it without notifying).
  void SetRange(float minValue, float maxValue);

  float value() const { return current; }
  /// Sets the value, clamped to the range; listeners are called when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as a fraction 0..1 of the range.
  float normalizedValue() const;

  Signal<float>& onValueChanged() { return changed; }
  /// The new value at each change.
  Rx::Observable<float> OnValueChangedAsObservable() { return changed.AsObservable(); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Clamp(float value) const;
  void MoveTo(float screenX);

  float low = 0.0f;
  float high = 1.0f;
  float current = 0.0f;
  Signal<float> changed;
};

}  // namespace Platform::UI
