#pragma once
// The screen pieces level scenes build their UI from, so that every builder makes an element, a label
// or a button the same way, and the one call components use to show or hide their objects.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::Common {

/// An element anchored at `anchor` (fractions of the parent, or of the screen without one), its pivot
/// `position` pixels from that anchor, `size` pixels large.
Platform::UI::RectTransform* AnchoredElement(Platform::Scene& scene, const std::string& name,
                                             Platform::UI::RectTransform* parent, glm::vec2 anchor,
                                             glm::vec2 position, glm::vec2 size);
/// An element centred on screen point (rect.x, rect.y), rect.z by rect.w pixels.
Platform::UI::RectTransform* ScreenElement(Platform::Scene& scene, const std::string& name, const glm::vec4& rect,
                                           Platform::UI::RectTransform* parent = nullptr);
/// Adds a text to `element` that takes no taps; a font size of 0 keeps the text's default.
Platform::UI::Text* AddLabel(Platform::UI::RectTransform* element, const std::string& text, int fontSize = 0);
/// Makes `element` a button showing the sprite named as the element, with `text` over its whole size.
Platform::UI::Button* AddButton(Platform::Scene& scene, Platform::UI::RectTransform* element, const std::string& text,
                                int fontSize = 0);

/// Shows or hides `object` when it is still there.
void Show(const Platform::Ref<Platform::SceneObject>& object, bool shown);

}  // namespace Vorn::Game::Levels::Common
