/*
 * Copies the slide object's height into the rate and scales it to the content's y: 0.5 with a
 * maximum of 800 gives 400. Creation places the content from the stored rate, without reading the
 * slide.
 */
#include "Runtime/Game/Component/Main/ScrollViewSlider.h"

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Main {

void ScrollViewSlider::OnCreated() {
  if (auto* layout = grid.get()) objectCount = layout->transform()->childCount();
  Place();
}

void ScrollViewSlider::PhysicsStep() { Follow(); }

void ScrollViewSlider::OnValidate() {
  Follow();
  Utils::VornLogger::Log(rate);
}

void ScrollViewSlider::Follow() {
  // Without a slide object the last rate stays in force.
  if (auto* slide = slideValue.get()) rate = slide->localPosition().y;
  Place();
}

void ScrollViewSlider::Place() {
  if (auto* content = contentRect.get()) content->SetAnchoredPosition({0.0f, rate * maxScrollValue});
}

}  // namespace Vorn::Game::Component::Main
