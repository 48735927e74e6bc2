#pragma once
// The unit primitives the window draws objects as, uploaded once: each centred on the origin with a
// full size of 1 on every axis (the cylinder's axis is Y; the plane lies in XZ, the quad in XY).
// Positions only: the fragment shader derives flat face normals.

#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Window/Gl.h"

namespace Platform::WindowDetail {

struct Mesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLsizei count = 0;
};

class Meshes {
 public:
  Meshes();
  ~Meshes();
  Meshes(const Meshes&) = delete;
  Meshes& operator=(const Meshes&) = delete;

  const Mesh& box() const { return cube; }
  const Mesh& sphere() const { return ball; }
  const Mesh& cylinder() const { return tube; }
  const Mesh& plane() const { return flat; }
  const Mesh& quad() const { return upright; }

  /// Draws a mesh as triangles with the current program.
  static void Draw(const Mesh& mesh);

  /// Triangles of each shape, for tests of the geometry.
  static std::vector<glm::vec3> BoxTriangles();
  static std::vector<glm::vec3> SphereTriangles(int rings, int segments);
  static std::vector<glm::vec3> CylinderTriangles(int segments);

 private:
  static Mesh Upload(const std::vector<glm::vec3>& triangles);
  Mesh cube, ball, tube, flat, upright;
};

}  // namespace Platform::WindowDetail
