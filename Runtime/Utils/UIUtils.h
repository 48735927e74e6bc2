#pragma once
// Screen-UI helpers: whether the pointer is over a UI element, and alpha setters.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/Text.h"

namespace Vorn::Utils {

class UIUtils {
 public:
  UIUtils() = delete;

  /// True when at least one UI element takes hits under the pointer's current position. Callers ask on
  /// the frame of a press, to ignore presses that land on buttons or panels.
  static bool IsOverUI();

  static void SetImageAlpha(Platform::UI::Image* img, float _alpha) { SetAlpha(img, _alpha); }
  static void SetTextAlpha(Platform::UI::Text* img, float _alpha) { SetAlpha(img, _alpha); }
  /// Any other UI graphic (a styled text among them).
  static void SetStyledTextAlpha(Platform::UI::Graphic* img, float _alpha) { SetAlpha(img, _alpha); }
  /// A sprite renderer, or anything else with color() and SetColor().
  template <class Renderer>
  static void SetSpriteRendererAlpha(Renderer* img, float _alpha) {
    SetAlpha(img, _alpha);
  }
  /// `_color` with its alpha replaced.
  static glm::vec4 SetMaterialColorAlpha(glm::vec4 _color, float _alpha) {
    _color.a = _alpha;
    return _color;
  }

 private:
  template <class T>
  static void SetAlpha(T* target, float alpha) {
    if (!target) return;
    glm::vec4 c = target->color();
    c.a = alpha;
    target->SetColor(c);
  }

  // Replaced on every IsOverUI call.
  static inline Platform::UI::PointerEventData _eventDataCurrentPosition;
  static inline std::vector<Platform::Ref<Platform::UI::Graphic>> _raycastResults;
};

}  // namespace Vorn::Utils
