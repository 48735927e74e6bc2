/*
 * Keeps the line's point list: SetPositionCount alone decides its length, and the other writers
 * only overwrite points that already exist. Set the count before filling in positions.
 */
#include "Platform/Render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "Platform/Log/Log.h"

namespace Platform {

void LineRenderer::SetPositionCount(int count) { points.resize(static_cast<size_t>(std::max(0, count)), glm::vec3(0)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (" +
               std::to_string(positionCount()) + " points)");
    return;
  }
  points[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.GetPosition index " + std::to_string(index) + " out of bounds (" +
               std::to_string(positionCount()) + " points)");
    return glm::vec3(0);
  }
  return points[static_cast<size_t>(index)];
}

// With 3 points held, 5 given positions lose their last two; with 2 given, the third point keeps
// its old value.
void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) {
  const size_t n = std::min(points.size(), positions.size());
  std::copy_n(positions.begin(), n, points.begin());
}

}  // namespace Platform
