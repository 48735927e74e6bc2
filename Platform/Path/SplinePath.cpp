/*
 * Maps the local points to world space on every query and caches nothing, so results follow the
 * transform as it moves.
 */
#include "Platform/Path/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Transform.h"

namespace Platform {

void SplinePath::SetPoints(std::vector<glm::vec3> points) { localPoints = std::move(points); }

void SplinePath::SetClosed(bool value) { closed = value; }

std::vector<glm::vec3> SplinePath::WorldPoints() const {
  std::vector<glm::vec3> world;
  world.reserve(localPoints.size() + 1);
  for (const auto& p : localPoints) world.push_back(transform()->TransformPoint(p));
  // Repeating the first point makes the closing run an ordinary one for the loops below. A single
  // point gets no repeat.
  if (closed && world.size() > 1) world.push_back(world.front());
  return world;
}

float SplinePath::length() const {
  const auto world = WorldPoints();
  float total = 0;
  for (size_t i = 1; i < world.size(); ++i) total += glm::distance(world[i - 1], world[i]);
  return total;
}

glm::vec3 SplinePath::GetPointAtDistance(float distance, EndOfPath end) const {
  const auto world = WorldPoints();
  if (world.empty()) return transform()->position();
  const float total = length();
  if (world.size() == 1 || total <= 0) return world.front();
  // With a total of 10, looping takes 23 to 3, and -3 to -3 and then, below, to 7.
  float d = end == EndOfPath::Loop ? std::fmod(distance, total) : std::clamp(distance, 0.0f, total);
  if (d < 0) d += total;
  for (size_t i = 1; i < world.size(); ++i) {
    const float run = glm::distance(world[i - 1], world[i]);
    // For runs of 4 and 6, distance 7 leaves 3 in the second run, its midpoint. Zero-length runs
    // from duplicate points are skipped, which avoids dividing by zero.
    if (d <= run && run > 0) return glm::mix(world[i - 1], world[i], d / run);
    d -= run;
  }
  // Reached when rounding leaves d slightly past the last run.
  return world.back();
}

}  // namespace Platform
