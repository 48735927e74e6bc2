#pragma once
// Small builders of the game scene's UI elements: a sized element, a widget on an image, a label, an
// animator controller of one layer and a hidden full-screen popup.

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Context/GameContext.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Vorn::Scenes {

/// A UI element of the given size centred at `at` (screen pixels from the bottom-left).
inline Platform::UI::RectTransform* Element(Platform::Scene& scene, const char* name,
                                            Platform::UI::RectTransform* parent, glm::vec2 at, glm::vec2 size) {
  auto* rect = Platform::UI::CreateElement(scene, name, parent);
  rect->SetSizeDelta(size);
  rect->SetScreenPosition(at);
  return rect;
}

/// A widget of type W on an image, as an element of `Element`.
template <class W>
W* Widget(Platform::Scene& scene, const char* name, Platform::UI::RectTransform* parent, glm::vec2 at,
          glm::vec2 size) {
  auto* rect = Element(scene, name, parent, at, size);
  rect->sceneObject()->AddComponent<Platform::UI::Image>();
  return rect->sceneObject()->AddComponent<W>();
}

/// A text of 600 by 80 centred at `at`.
inline Platform::UI::Text* Label(Platform::Scene& scene, const char* name, Platform::UI::RectTransform* parent,
                                 glm::vec2 at) {
  auto* rect = Element(scene, name, parent, at, {600, 80});
  return rect->sceneObject()->AddComponent<Platform::UI::Text>();
}

/// A controller with one layer ("Base") of these states.
inline std::shared_ptr<const Platform::AnimatorController> Controller(std::vector<Platform::AnimatorState> states) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = "Base";
  layer.states = std::move(states);
  controller->layers.push_back(layer);
  return controller;
}

/// A hidden full-screen popup of `type` at popup level 0 under `parent`.
inline Game::Component::Popup::Popup* PopupPanel(Platform::Scene& scene, const char* name,
                                                Platform::UI::RectTransform* parent, Context::GameContext type) {
  auto* panel = Element(scene, name, parent, {540, 960}, {1080, 1920});
  auto* popup = panel->sceneObject()->AddComponent<Game::Component::Popup::Popup>();
  popup->popupType = type;
  popup->level = 0;
  panel->sceneObject()->SetActive(false);
  return popup;
}

}  // namespace Vorn::Scenes
