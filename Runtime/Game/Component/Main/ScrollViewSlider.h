#pragma once
// A vertical scroll view driven by a slide object: every physics step the content follows the slide
// object's height.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Grid.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollView.h"

namespace Vorn::Game::Component::Main {

class ScrollViewSlider : public Platform::Component {
 public:
  float rate = 0.0f;
  Platform::Ref<Platform::UI::ScrollView> scrollRect;
  Platform::Ref<Platform::UI::RectTransform> contentRect;
  Platform::Ref<Platform::UI::Grid> grid;
  float maxScrollValue = 0.0f;
  /// Its local height is its local position's y: the distance above its parent's origin along the
  /// parent's up axis (not its scale, nor a RectTransform's size).
  Platform::Ref<Platform::Transform> slideValue;
  int objectCount = 0;

  /// Counts the grid's children and places the content at the current rate.
  void OnCreated() override;
  /// rate = the slide object's local height; the content goes to (0, rate * maxScrollValue).
  void PhysicsStep() override;
  /// After a value is changed in the editor: the same as a physics step, and the rate is logged.
  void OnValidate();
  /// Sets the rate until the next physics step reads it from the slide object again.
  void SetRate(float value) { rate = value; }

 private:
  void Follow();
  void Place();
};

}  // namespace Vorn::Game::Component::Main
