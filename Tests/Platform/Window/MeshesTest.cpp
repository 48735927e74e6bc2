/*
 * Expands the window's meshes into plain triangle corners, three to a face, and checks their
 * extent and the side each face turns to. Closed shapes must face away from their middle, flat
 * ones along a fixed axis.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Platform/Window/Meshes.h"

using Platform::WindowDetail::Geometry;
using Platform::WindowDetail::Meshes;

namespace {

// The window skips the back faces of closed shapes: a face wound the wrong way would vanish.
TEST(MeshesTest, ClosedShapesFillTheirUnitSizeAndFaceOutwards) {
  const std::vector<std::pair<std::string, Geometry>> closed{
      {"box", Meshes::Box()}, {"sphere", Meshes::Sphere(10, 16)}, {"cylinder", Meshes::Cylinder(20)}};
  for (const auto& [name, geometry] : closed) {
    SCOPED_TRACE(name);
    const std::vector<glm::vec3> corners = geometry.Triangles();
    ASSERT_FALSE(corners.empty());
    ASSERT_EQ(corners.size() % 3, 0u);
    // The start values lie beyond any corner, so the first one replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : corners) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    EXPECT_NEAR(low.y, -0.5f, 1e-5f);
    EXPECT_NEAR(high.y, 0.5f, 1e-5f);
    EXPECT_NEAR(high.x - low.x, 1.0f, 1e-5f);
    int inward = 0, degenerate = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
      // The cross product points to the side from which the corners run counter-clockwise. The
      // shapes are centred on the origin, so a face looks outwards when its normal agrees with the
      // direction of its middle.
      const glm::vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      const glm::vec3 middle = (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f;
      if (glm::length(normal) < 1e-7f) ++degenerate;
      if (glm::dot(normal, middle) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(degenerate, 0);
  }
}

TEST(MeshesTest, ThePlaneAndTheQuadFaceTheirOwnAxis) {
  const std::vector<std::pair<Geometry, glm::vec3>> flat{{Meshes::Plane(), {0, 1, 0}}, {Meshes::Quad(), {0, 0, 1}}};
  for (const auto& [geometry, axis] : flat) {
    const std::vector<glm::vec3> corners = geometry.Triangles();
    ASSERT_EQ(corners.size(), 6u);
    // Both vectors have length 1, so a product of 1 means the same direction and -1 would mean a
    // flipped triangle.
    for (size_t i = 0; i < corners.size(); i += 3) {
      const glm::vec3 normal = glm::normalize(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
      EXPECT_NEAR(glm::dot(normal, axis), 1.0f, 1e-5f);
    }
  }
}

}  // namespace
