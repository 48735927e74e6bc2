#include "Platform/Window/Meshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Platform::WindowDetail {
namespace {

void AddQuad(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

std::vector<glm::vec3> Meshes::BoxTriangles() {
  std::vector<glm::vec3> out;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-h, h}) {
      glm::vec3 corner[4];
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const float us[4] = {-h, h, h, -h}, vs[4] = {-h, -h, h, h};
      for (int i = 0; i < 4; ++i) {
        corner[i][axis] = side;
        corner[i][u] = us[i];
        corner[i][v] = vs[i];
      }
      AddQuad(out, corner[0], corner[1], corner[2], corner[3]);
    }
  }
  return out;
}

std::vector<glm::vec3> Meshes::SphereTriangles(int rings, int segments) {
  std::vector<glm::vec3> out;
  auto at = [&](int ring, int segment) {
    const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return 0.5f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) AddQuad(out, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
  }
  return out;
}

std::vector<glm::vec3> Meshes::CylinderTriangles(int segments) {
  std::vector<glm::vec3> out;
  auto rim = [&](int s, float y) {
    const float phi = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    return glm::vec3(0.5f * std::cos(phi), y, 0.5f * std::sin(phi));
  };
  for (int s = 0; s < segments; ++s) {
    AddQuad(out, rim(s, -0.5f), rim(s + 1, -0.5f), rim(s + 1, 0.5f), rim(s, 0.5f));
    out.insert(out.end(), {glm::vec3(0, 0.5f, 0), rim(s, 0.5f), rim(s + 1, 0.5f)});
    out.insert(out.end(), {glm::vec3(0, -0.5f, 0), rim(s + 1, -0.5f), rim(s, -0.5f)});
  }
  return out;
}

Meshes::Meshes() {
  cube = Upload(BoxTriangles());
  ball = Upload(SphereTriangles(10, 16));
  tube = Upload(CylinderTriangles(20));
  std::vector<glm::vec3> plane, quad;
  AddQuad(plane, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
  AddQuad(quad, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
  flat = Upload(plane);
  upright = Upload(quad);
}

Meshes::~Meshes() {
  for (Mesh* mesh : {&cube, &ball, &tube, &flat, &upright}) {
    glDeleteBuffers(1, &mesh->vbo);
    glDeleteVertexArrays(1, &mesh->vao);
  }
}

Mesh Meshes::Upload(const std::vector<glm::vec3>& triangles) {
  Mesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(glm::vec3)), triangles.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  glBindVertexArray(0);
  mesh.count = static_cast<GLsizei>(triangles.size());
  return mesh;
}

void Meshes::Draw(const Mesh& mesh) {
  glBindVertexArray(mesh.vao);
  glDrawArrays(GL_TRIANGLES, 0, mesh.count);
}

}  // namespace Platform::WindowDetail
