#include "Platform/Window/GlDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

namespace Platform::WindowDetail {
namespace {

const char* kSolidVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldPosition;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  gl_Position = viewProjection * world;
})";

// Flat shading: the face normal comes from the screen-space change of the world position.
const char* kSolidFragment = R"(#version 330 core
in vec3 worldPosition;
uniform vec4 color;
out vec4 fragment;
void main() {
  vec3 normal = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
  float light = 0.6 + 0.4 * abs(dot(normal, normalize(vec3(0.4, 0.8, -0.45))));
  fragment = vec4(color.rgb * light, color.a);
})";

const char* kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
uniform mat4 viewProjection;
uniform float pointSize;
out vec4 color;
void main() {
  color = vertexColor;
  gl_PointSize = pointSize;
  gl_Position = viewProjection * vec4(position, 1.0);
})";

const char* kColoredFragment = R"(#version 330 core
in vec4 color;
out vec4 fragment;
void main() { fragment = color; })";

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 screen;
out vec2 texel;
void main() {
  texel = uv;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// A textured quad (text) takes its coverage from the texture's alpha.
const char* kUiFragment = R"(#version 330 core
in vec2 texel;
uniform vec4 color;
uniform int textured;
uniform sampler2D image;
out vec4 fragment;
void main() {
  float coverage = textured == 1 ? texture(image, texel).a : 1.0;
  fragment = vec4(color.rgb, color.a * coverage);
})";

void Push(std::vector<float>& out, const glm::vec3& p, const Color& c) {
  out.insert(out.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

}  // namespace

bool GlDrawer::Init(const std::string& fontPath, std::string& error) {
  if (!solid.Build(kSolidVertex, kSolidFragment, error)) return false;
  if (!colored.Build(kColoredVertex, kColoredFragment, error)) return false;
  if (!ui.Build(kUiVertex, kUiFragment, error)) return false;
  meshes = std::make_unique<Meshes>();
  glGenVertexArrays(1, &dynamicVao);
  glGenBuffers(1, &dynamicVbo);
  hasFont = !fontPath.empty() && text.Open(fontPath);
  if (!hasFont) error = "no font could be opened; texts are not drawn";
  return true;
}

GlDrawer::~GlDrawer() {
  if (dynamicVbo) glDeleteBuffers(1, &dynamicVbo);
  if (dynamicVao) glDeleteVertexArrays(1, &dynamicVao);
}

void GlDrawer::Draw(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  glViewport(0, 0, drawable.x, drawable.y);
  glClearColor(0.52f, 0.74f, 0.86f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (list.hasCamera) DrawWorld(list);
  DrawUi(list, drawable, screen);
  if (hasFont) text.EndFrame();
}

void GlDrawer::DrawWorld(const DrawList& list) {
  viewProjection = list.projection * list.view;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  solid.Use();
  glUniformMatrix4fv(solid.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  // Opaque first, then see-through shapes without writing depth, so glass shows what is behind it.
  for (bool seeThrough : {false, true}) {
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    for (const SolidItem& item : list.solids) {
      if ((item.color.a < 0.999f) != seeThrough) continue;
      glUniformMatrix4fv(solid.Uniform("model"), 1, GL_FALSE, glm::value_ptr(item.model));
      glUniform4f(solid.Uniform("color"), item.color.r, item.color.g, item.color.b, item.color.a);
      switch (item.solid) {
        case Solid::Box: Meshes::Draw(meshes->box()); break;
        case Solid::Sphere: Meshes::Draw(meshes->sphere()); break;
        case Solid::Cylinder: Meshes::Draw(meshes->cylinder()); break;
        case Solid::Plane: Meshes::Draw(meshes->plane()); break;
        case Solid::Quad: Meshes::Draw(meshes->quad()); break;
      }
    }
  }
  glDepthMask(GL_TRUE);

  std::vector<float> lines;
  for (const LineItem& line : list.lines) {
    const size_t n = line.points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
      const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
      Push(lines, line.points[i], Color::Lerp(line.start, line.end, t0));
      Push(lines, line.points[i + 1], Color::Lerp(line.start, line.end, t1));
    }
  }
  DrawColoredVertices(lines, GL_LINES);
  std::vector<float> points;
  for (const PointItem& point : list.points) Push(points, point.position, point.color);
  glEnable(GL_PROGRAM_POINT_SIZE);
  DrawColoredVertices(points, GL_POINTS);
  glDisable(GL_DEPTH_TEST);
}

void GlDrawer::DrawColoredVertices(const std::vector<float>& vertices, GLenum mode) {
  if (vertices.empty()) return;
  colored.Use();
  glUniformMatrix4fv(colored.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(colored.Uniform("pointSize"), 5.0f);
  glBindVertexArray(dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 7));
  glDisableVertexAttribArray(1);
}

void GlDrawer::UiQuad(const UI::Rect& r, const Color& color, GLuint texture) {
  // Texture rows run top to bottom; the screen's y runs up.
  const float v[] = {r.x,           r.y,       0, 1, r.x + r.width, r.y,           1, 1,
                     r.x + r.width, r.y + r.height, 1, 0, r.x,      r.y + r.height, 0, 0};
  const float quad[] = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                        v[0], v[1], v[2], v[3], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]};
  glUniform4f(ui.Uniform("color"), color.r, color.g, color.b, color.a);
  glUniform1i(ui.Uniform("textured"), texture ? 1 : 0);
  if (texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(ui.Uniform("image"), 0);
  }
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlDrawer::DrawUi(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  ui.Use();
  glUniform2f(ui.Uniform("screen"), screen.x, screen.y);
  glBindVertexArray(dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  const float pixelsPerUnit = static_cast<float>(drawable.y) / screen.y;  // window pixels per game pixel
  for (const UiItem& item : list.ui) {
    if (item.rect) UiQuad(item.rect->rect, item.rect->color, 0);
    if (item.text && hasFont) {
      const UiTextItem& t = *item.text;
      const int pixelSize = std::max(4, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * pixelsPerUnit)));
      const int wrap = std::max(1, static_cast<int>(t.rect.width * pixelsPerUnit));
      const TextTexture* texture = text.Get(t.text, pixelSize, wrap);
      if (!texture) continue;
      // Centred in its rectangle, at the window's pixel size.
      const float w = static_cast<float>(texture->width) / pixelsPerUnit;
      const float h = static_cast<float>(texture->height) / pixelsPerUnit;
      const glm::vec2 c = t.rect.center();
      UiQuad({c.x - w * 0.5f, c.y - h * 0.5f, w, h}, t.color, texture->texture);
    }
  }
}

}  // namespace Platform::WindowDetail
