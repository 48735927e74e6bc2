/*
 * Builds the unit shapes as indexed triangle lists in memory and uploads each one to its own
 * vertex array. The builders append corners with Add and join them by index with Triangle and
 * Face, so the order of the Add calls fixes the index arithmetic that follows it. The constructor
 * creates the GL objects and the destructor deletes them, so both need the GL context to be
 * current. Indices are 16 bits wide, which limits a shape to 65536 vertices.
 */
#include "Platform/Window/Meshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Platform::WindowDetail {
namespace {

void Triangle(Geometry& g, int a, int b, int c) {
  g.indices.insert(g.indices.end(), {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)});
}

// Corners in counter-clockwise order as seen from the side the face shows.
void Face(Geometry& g, int a, int b, int c, int d) {
  // Both halves share the diagonal a-c and keep the order of the corners, so they show the same
  // side.
  Triangle(g, a, b, c);
  Triangle(g, a, c, d);
}

int Add(Geometry& g, glm::vec3 p) {
  g.vertices.push_back(p);
  return static_cast<int>(g.vertices.size()) - 1;
}

}  // namespace

std::vector<glm::vec3> Geometry::Triangles() const {
  std::vector<glm::vec3> out;
  out.reserve(indices.size());
  for (std::uint16_t i : indices) out.push_back(vertices[i]);
  return out;
}

Geometry Meshes::Box() {
  Geometry g;
  // Corner i has x, y, z at +0.5 where bit 0, 1, 2 of i is set.
  for (int i = 0; i < 8; ++i) Add(g, glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  Face(g, 0, 4, 6, 2);  // -x
  Face(g, 1, 3, 7, 5);  // +x
  Face(g, 0, 1, 5, 4);  // -y
  Face(g, 2, 6, 7, 3);  // +y
  Face(g, 0, 2, 3, 1);  // -z
  Face(g, 4, 5, 7, 6);  // +z
  return g;
}

// The vertices are the top pole, then rings - 1 circles of `segments` points, then the bottom
// pole: Sphere(10, 16) has 1 + 9 * 16 + 1 = 146. It needs at least 2 rings, or there is no circle
// for the caps to join, and 3 segments to enclose a volume.
Geometry Meshes::Sphere(int rings, int segments) {
  Geometry g;
  auto at = [&](int ring, int segment) {
    const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    // The minus on z makes the segments run counter-clockwise seen from above, which the winding
    // below relies on.
    return 0.5f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), -std::sin(theta) * std::sin(phi));
  };
  const int top = Add(g, at(0, 0));
  for (int r = 1; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) Add(g, at(r, s));
  }
  const int bottom = Add(g, at(rings, 0));
  // The modulo closes each circle: with 16 segments, index(2, 16) is 1 + 16 + 0 = 17, the same
  // vertex as index(2, 0).
  auto index = [&](int ring, int segment) { return 1 + (ring - 1) * segments + segment % segments; };
  for (int s = 0; s < segments; ++s) {
    Triangle(g, top, index(1, s), index(1, s + 1));
    for (int r = 1; r + 1 < rings; ++r) Face(g, index(r, s), index(r + 1, s), index(r + 1, s + 1), index(r, s + 1));
    // Takes s + 1 before s, the reverse of the top cap, because this cap is seen from below.
    Triangle(g, bottom, index(rings - 1, s + 1), index(rings - 1, s));
  }
  return g;
}

Geometry Meshes::Cylinder(int segments) {
  Geometry g;
  auto rim = [&](int s, float y) {
    const float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    return glm::vec3(0.5f * std::cos(phi), y, -0.5f * std::sin(phi));
  };
  for (int s = 0; s < segments; ++s) {
    Add(g, rim(s, -0.5f));
    Add(g, rim(s, 0.5f));
  }
  const int topCentre = Add(g, {0, 0.5f, 0}), bottomCentre = Add(g, {0, -0.5f, 0});
  for (int s = 0; s < segments; ++s) {
    // Rim vertices were added in pairs, low then high. With 20 segments, s = 19 has 38 and 39 and
    // joins back to 0 and 1.
    const int low = 2 * s, high = 2 * s + 1, nextLow = 2 * ((s + 1) % segments), nextHigh = nextLow + 1;
    Face(g, low, nextLow, nextHigh, high);
    Triangle(g, topCentre, high, nextHigh);
    Triangle(g, bottomCentre, nextLow, low);
  }
  return g;
}

Geometry Meshes::Plane() {
  Geometry g;
  for (glm::vec3 p : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f), glm::vec3(0.5f, 0, -0.5f)}) {
    Add(g, p);
  }
  Face(g, 0, 1, 2, 3);  // faces +y
  return g;
}

Geometry Meshes::Quad() {
  Geometry g;
  for (glm::vec3 p : {glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0), glm::vec3(0.5f, 0.5f, 0), glm::vec3(-0.5f, 0.5f, 0)}) {
    Add(g, p);
  }
  Face(g, 0, 1, 2, 3);  // faces +z
  return g;
}

Meshes::Meshes() {
  cube = Upload(Box(), true);
  ball = Upload(Sphere(10, 16), true);
  pebble = Upload(Sphere(6, 10), true);
  tube = Upload(Cylinder(20), true);
  rod = Upload(Cylinder(12), true);
  flat = Upload(Plane(), false);
  upright = Upload(Quad(), false);
}

Meshes::~Meshes() {
  for (Mesh* mesh : {&cube, &ball, &pebble, &tube, &rod, &flat, &upright}) {
    glDeleteBuffers(1, &mesh->vbo);
    glDeleteBuffers(1, &mesh->ibo);
    glDeleteVertexArrays(1, &mesh->vao);
  }
}

Mesh Meshes::Upload(const Geometry& geometry, bool closed) {
  Mesh mesh;
  mesh.closed = closed;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glGenBuffers(1, &mesh.ibo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(glm::vec3)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so mesh.vbo has to be bound first;
  // the null pointer means offset 0 in it.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);  // kept by the vertex array
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  // Unbound so that a later element buffer binding cannot replace the one this vertex array holds.
  glBindVertexArray(0);
  mesh.count = static_cast<GLsizei>(geometry.indices.size());
  return mesh;
}

}  // namespace Platform::WindowDetail
