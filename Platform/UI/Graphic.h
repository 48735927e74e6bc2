#pragma once
// Something drawn in a UI element's rectangle (an image, a text). Graphics are what the pointer hits:
// one that is a raycast target, enabled and active takes hits inside its RectTransform. A graphic that
// takes hits can also keep the pointer: a press that lands on it, even where something else is drawn
// over it, belongs to the screen UI alone, and pointer polling (Input) does not see that press until
// it is released. The UI still gets the press and its click.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Platform::UI {

class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color() const { return tint; }
  void SetColor(const glm::vec4& value) { tint = value; }
  bool raycastTarget() const { return isRaycastTarget; }
  void SetRaycastTarget(bool value) { isRaycastTarget = value; }
  bool keepsPointer() const { return keeps; }
  void SetKeepsPointer(bool value) { keeps = value; }

  /// The RectTransform of this object, or nullptr.
  RectTransform* rectTransform() const;
  /// True when the pointer at `screenPoint` hits this graphic now.
  bool Raycast(glm::vec2 screenPoint) const;

  /// Starts the event system for this run; a graphic type that overrides it calls Graphic::OnActivated.
  void OnActivated() override;

 protected:
  explicit Graphic(glm::vec4 defaultColor) : tint(defaultColor) {}

 private:
  glm::vec4 tint;
  bool isRaycastTarget = true;
  bool keeps = false;
};

}  // namespace Platform::UI
