#pragma once
// Small builders of the game scene's UI elements: a sized element, a widget on an image, a text of a
// chosen size, a plain coloured patch, an animator controller of one layer and a hidden full-screen popup.
//
// The canvas is 1080 by 1920 units; the 450x800 window shows 0.42 px a unit, so a font size of 40
// units or more reads at least 16 px there. The shell's texts keep to these sizes.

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
#include "Runtime/Game/Levels/Common/BaseLayer.h"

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

/// The draw order of the shell's overlays (the level transition, popups, toasts, the no-internet and
/// focus panels, the purchase popups, the developer panel): over the UI of any level scene, which loads
/// after the game scene. The main menu stays at 0, under a level's own UI.
inline constexpr int kOverLevels = 1;

/// Font sizes of the shell's texts, in canvas units.
inline constexpr int kSmallText = 42;    // captions, numbers in small places (17.5 px in the window)
inline constexpr int kBodyText = 50;     // button captions (21 px)
inline constexpr int kLargeText = 64;    // popup titles (27 px)
inline constexpr int kHeadlineText = 72; // the result screens' titles (30 px)

/// Text colours: dark on light panels, light on the dark backdrops.
inline constexpr glm::vec4 kInk{0.13f, 0.13f, 0.16f, 1.0f};
inline constexpr glm::vec4 kPaper{1.0f, 1.0f, 1.0f, 1.0f};

/// A text of `fontSize` in a rectangle of `size` centred at `at`; it lets taps through to what is
/// below (a caption on a button leaves the tap to the button).
inline Platform::UI::Text* TextAt(Platform::Scene& scene, const char* name, Platform::UI::RectTransform* parent,
                                  glm::vec2 at, glm::vec2 size, int fontSize, glm::vec4 colour = kInk) {
  auto* text = Element(scene, name, parent, at, size)->sceneObject()->AddComponent<Platform::UI::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(colour);
  text->SetRaycastTarget(false);
  return text;
}

/// A plain coloured rectangle that lets taps through (a backing, a mark, a part of an icon).
inline Platform::UI::Image* Patch(Platform::Scene& scene, const char* name, Platform::UI::RectTransform* parent,
                                  glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
  auto* image = Element(scene, name, parent, at, size)->sceneObject()->AddComponent<Platform::UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return image;
}

/// A controller with one layer ("base") of these states.
inline std::shared_ptr<const Platform::AnimatorController> Controller(std::vector<Platform::AnimatorState> states) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = Game::Levels::Common::kBaseLayer;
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
