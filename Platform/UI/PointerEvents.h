#pragma once
// What the event system tells UI components about the pointer, and the interfaces a component
// implements to hear it. An event goes to the hit element or, when it has no handler for it, to its
// nearest ancestor that has one.

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

struct PointerEventData {
  glm::vec2 position{0};       // where the pointer is now, in screen pixels
  glm::vec2 pressPosition{0};  // where the current press began
  glm::vec2 delta{0};          // movement since the last frame
  Ref<SceneObject> pointerEnter;  // the object under the pointer
  Ref<SceneObject> pointerPress;  // the object that took the press
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Press and release on the same element.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// The pointer moved while held after a press on this element (sliders; an on-screen joystick).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace Platform::UI
