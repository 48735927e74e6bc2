#pragma once
// A path through points, set on a scene object: the point at a given distance along it. The points are
// local to the object's transform and joined by straight runs; a curve is given by enough points.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Platform {

enum class EndOfPath { Loop, Stop };

class SplinePath : public Component {
 public:
  const std::vector<glm::vec3>& points() const { return localPoints; }
  void SetPoints(std::vector<glm::vec3> points);
  /// A closed path runs back from its last point to its first.
  bool isClosed() const { return closed; }
  void SetClosed(bool value);

  /// Length in world units.
  float length() const;
  /// The world point `distance` along the path. Past either end it loops round, or stops at the end.
  /// The object's position when the path has no points.
  glm::vec3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;

 private:
  std::vector<glm::vec3> WorldPoints() const;

  std::vector<glm::vec3> localPoints;
  bool closed = false;
};

}  // namespace Platform
