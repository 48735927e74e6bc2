#pragma once
// A line through a list of points, with widths and colours from start to end. Points are in world
// space, or local to the object when useWorldSpace is off. Headless: the points are only kept.

#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Render/Color.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(points.size()); }
  /// Grows with points at the origin or drops the last ones (negative counts as 0).
  void SetPositionCount(int count);
  /// An index outside [0, positionCount) writes an error line and changes nothing.
  void SetPosition(int index, const glm::vec3& position);
  /// The point at `index`; outside the range an error line and the origin.
  glm::vec3 GetPosition(int index) const;
  /// Copies the first min(positionCount, size) points; positionCount is left as it is.
  void SetPositions(const std::vector<glm::vec3>& positions);
  const std::vector<glm::vec3>& GetPositions() const { return points; }

  bool useWorldSpace() const { return worldSpace; }
  void SetUseWorldSpace(bool value) { worldSpace = value; }
  bool loop() const { return closed; }
  void SetLoop(bool value) { closed = value; }

  float startWidth() const { return widthAtStart; }
  void SetStartWidth(float value) { widthAtStart = value; }
  float endWidth() const { return widthAtEnd; }
  void SetEndWidth(float value) { widthAtEnd = value; }
  float widthMultiplier() const { return widthScale; }
  void SetWidthMultiplier(float value) { widthScale = value; }

  Color startColor() const { return colorAtStart; }
  void SetStartColor(const Color& value) { colorAtStart = value; }
  Color endColor() const { return colorAtEnd; }
  void SetEndColor(const Color& value) { colorAtEnd = value; }

 private:
  std::vector<glm::vec3> points;
  bool worldSpace = true;
  bool closed = false;
  float widthAtStart = 1;
  float widthAtEnd = 1;
  float widthScale = 1;
  Color colorAtStart = Color::white();
  Color colorAtEnd = Color::white();
};

}  // namespace Platform
