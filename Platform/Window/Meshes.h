#pragma once
// The unit primitives the window draws objects as, uploaded once: each centred on the origin with a
// full size of 1 on every axis (the cylinder's axis is Y; the plane lies in XZ, the quad in XY).
// Positions only, shared between faces through an index list: the fragment shader derives flat face
// normals. The closed shapes (box, sphere, cylinder) wind their faces counter-clockwise seen from
// outside, so that their back faces can be skipped; the plane and the quad are seen from both sides.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Window/Gl.h"

namespace Platform::WindowDetail {

struct Geometry {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint16_t> indices;  // three a triangle
  /// The triangles' corners, three a triangle, for tests of the geometry.
  std::vector<glm::vec3> Triangles() const;
};

struct Mesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei count = 0;  // indices
  bool closed = false;
};

class Meshes {
 public:
  Meshes();
  ~Meshes();
  Meshes(const Meshes&) = delete;
  Meshes& operator=(const Meshes&) = delete;

  /// Round shapes come in two levels of detail: the coarse one for what is small on screen.
  const Mesh& box() const { return cube; }
  const Mesh& sphere(bool coarse = false) const { return coarse ? pebble : ball; }
  const Mesh& cylinder(bool coarse = false) const { return coarse ? rod : tube; }
  const Mesh& plane() const { return flat; }
  const Mesh& quad() const { return upright; }

  static Geometry Box();
  static Geometry Sphere(int rings, int segments);
  static Geometry Cylinder(int segments);
  static Geometry Plane();
  static Geometry Quad();

 private:
  static Mesh Upload(const Geometry& geometry, bool closed);
  Mesh cube, ball, pebble, tube, rod, flat, upright;
};

}  // namespace Platform::WindowDetail
