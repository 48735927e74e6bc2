#pragma once
// The shape an object is drawn as in the window: a primitive and its full size in local units (scaled
// with the object), centred on `center`. Headless runs ignore it. An object with a renderer and no
// primitive is drawn as its collider's shape, else as a unit box. An object with a primitive, or a
// solid (non-trigger) collider, and no renderer is drawn in the primitive's colour (grey by default).

#include <glm/vec3.hpp>

#include "Platform/Render/Color.h"
#include "Platform/Scene/Component.h"

namespace Platform {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class Primitive : public Component {
 public:
  PrimitiveShape shape() const { return kind; }
  void SetShape(PrimitiveShape value) { kind = value; }
  /// Box: edge lengths; sphere: diameters; capsule and cylinder: x and z diameters, y height (caps
  /// included); plane: x and z (it lies in local XZ); quad: x and y (it stands in local XY).
  glm::vec3 size() const { return extents; }
  void SetSize(const glm::vec3& value) { extents = value; }
  glm::vec3 center() const { return offset; }
  void SetCenter(const glm::vec3& value) { offset = value; }
  /// Used when the object has no renderer (or its renderer has no colour).
  Color color() const { return ownColor; }
  void SetColor(const Color& value) { ownColor = value; }

  /// Sets shape and size in one call; returns this for chaining in scene builders.
  Primitive* Set(PrimitiveShape value, const glm::vec3& fullSize, const Color& colour = Color(0.7f, 0.7f, 0.7f, 1)) {
    kind = value;
    extents = fullSize;
    ownColor = colour;
    return this;
  }

 private:
  PrimitiveShape kind = PrimitiveShape::Box;
  glm::vec3 extents{1.0f};
  glm::vec3 offset{0.0f};
  Color ownColor = Color(0.7f, 0.7f, 0.7f, 1);
};

}  // namespace Platform
