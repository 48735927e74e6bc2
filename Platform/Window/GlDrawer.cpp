#include "Platform/Window/GlDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include "Platform/Log/RichText.h"
#include "Platform/Window/TextLayout.h"

namespace Platform::WindowDetail {
namespace {

// Solids are drawn instanced: each instance brings its model matrix (four columns) and its colour.
const char* kSolidVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 column0;
layout(location = 2) in vec4 column1;
layout(location = 3) in vec4 column2;
layout(location = 4) in vec4 column3;
layout(location = 5) in vec4 instanceColor;
uniform mat4 viewProjection;
out vec3 worldPosition;
flat out vec4 color;
void main() {
  vec4 world = mat4(column0, column1, column2, column3) * vec4(position, 1.0);
  worldPosition = world.xyz;
  color = instanceColor;
  gl_Position = viewProjection * world;
})";

// Flat shading: the face normal comes from the screen-space change of the world position.
const char* kSolidFragment = R"(#version 330 core
in vec3 worldPosition;
flat in vec4 color;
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

// UI vertices are in drawable pixels; a vertex with a texel below 0 is a plain rectangle.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 drawable;
out vec2 texel;
out vec4 color;
void main() {
  texel = uv;
  color = vertexColor;
  gl_Position = vec4(position / drawable * 2.0 - 1.0, 0.0, 1.0);
})";

// A glyph takes its coverage from the atlas.
const char* kUiFragment = R"(#version 330 core
in vec2 texel;
in vec4 color;
uniform sampler2D glyphs;
out vec4 fragment;
void main() {
  float coverage = texel.x < 0.0 ? 1.0 : texture(glyphs, texel).r;
  fragment = vec4(color.rgb, color.a * coverage);
})";

void Push(std::vector<float>& out, const glm::vec3& p, const Color& c) {
  out.insert(out.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

// Two triangles from `min` to `max` (drawable pixels, y up), the texture from its top-left texel to its
// bottom-right one.
void PushQuad(std::vector<float>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
              const Color& c) {
  const float corners[4][4] = {{min.x, min.y, uvTopLeft.x, uvBottomRight.y},
                               {max.x, min.y, uvBottomRight.x, uvBottomRight.y},
                               {max.x, max.y, uvBottomRight.x, uvTopLeft.y},
                               {min.x, max.y, uvTopLeft.x, uvTopLeft.y}};
  for (int i : {0, 1, 2, 0, 2, 3}) {
    out.insert(out.end(), {corners[i][0], corners[i][1], corners[i][2], corners[i][3], c.r, c.g, c.b, c.a});
  }
}

constexpr int kUiFloats = 8;  // position, texel, colour

constexpr int kInstanceFloats = 20;  // a model matrix and a colour

// Which faces of a closed solid are drawn: those turned to the camera (a mirrored model, with a
// negative determinant, turns the winding over), or all of them when the camera is inside it.
Facing FacingOf(const SolidItem& item, const glm::vec3& eye) {
  const glm::vec3 local(glm::inverse(item.model) * glm::vec4(eye, 1));
  if (glm::all(glm::lessThanEqual(glm::abs(local), glm::vec3(0.5f + 1e-4f)))) return Facing::Both;
  return glm::determinant(glm::mat3(item.model)) < 0 ? Facing::Mirrored : Facing::Front;
}

void PushInstance(std::vector<float>& out, const SolidItem& item) {
  const float* m = glm::value_ptr(item.model);
  out.insert(out.end(), m, m + 16);
  out.insert(out.end(), {item.color.r, item.color.g, item.color.b, item.color.a});
}

}  // namespace

bool GlDrawer::Init(const std::string& fontPath, std::string& error) {
  if (!solid.Build(kSolidVertex, kSolidFragment, error)) return false;
  if (!colored.Build(kColoredVertex, kColoredFragment, error)) return false;
  if (!ui.Build(kUiVertex, kUiFragment, error)) return false;
  meshes = std::make_unique<Meshes>();
  glGenVertexArrays(1, &dynamicVao);
  glGenBuffers(1, &dynamicVbo);
  glGenBuffers(1, &instanceVbo);
  glGenVertexArrays(1, &uiVao);
  glGenBuffers(1, &uiVbo);
  glBindVertexArray(uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
  for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kUiFloats * sizeof(float), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kUiFloats * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kUiFloats * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
  hasFont = !fontPath.empty() && glyphs.Open(fontPath);
  if (!hasFont) error = "no font could be opened; texts are not drawn";
  return true;
}

GlDrawer::~GlDrawer() {
  if (uiVbo) glDeleteBuffers(1, &uiVbo);
  if (uiVao) glDeleteVertexArrays(1, &uiVao);
  if (dynamicVbo) glDeleteBuffers(1, &dynamicVbo);
  if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
  if (dynamicVao) glDeleteVertexArrays(1, &dynamicVao);
}

void GlDrawer::Draw(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  glViewport(0, 0, drawable.x, drawable.y);
  glClearColor(0.52f, 0.74f, 0.86f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (list.hasCamera) DrawWorld(list, drawable);
  DrawUi(list, drawable, screen);
}

void GlDrawer::DrawWorld(const DrawList& list, glm::ivec2 drawable) {
  viewProjection = list.projection * list.view;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  solid.Use();
  glUniformMatrix4fv(solid.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  BuildBatches(list, static_cast<float>(drawable.y));
  if (instances != uploadedInstances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    uploadedInstances.swap(instances);
  }
  // Opaque first, then see-through shapes (already farthest first) without writing depth, so glass
  // shows what is behind it.
  for (const Batch& batch : batches) {
    glDepthMask(batch.seeThrough ? GL_FALSE : GL_TRUE);
    DrawInstances(*batch.mesh, batch.first, batch.count, batch.facing);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);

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

// Round shapes under this many window pixels across are drawn with the coarse mesh.
constexpr float kCoarseBelowPixels = 64;

const Mesh& GlDrawer::MeshOf(const SolidItem& item, const DrawList& list, float drawableHeight) const {
  if (item.solid != Solid::Sphere && item.solid != Solid::Cylinder) {
    return item.solid == Solid::Box ? meshes->box() : item.solid == Solid::Plane ? meshes->plane() : meshes->quad();
  }
  const float size = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                               glm::length(glm::vec3(item.model[2]))});
  const float depth = (list.view * item.model[3]).z;
  const float pixels = size / depth * list.projection[1][1] * 0.5f * drawableHeight;  // across, on screen
  const bool coarse = depth > size && pixels < kCoarseBelowPixels;
  return item.solid == Solid::Sphere ? meshes->sphere(coarse) : meshes->cylinder(coarse);
}

// Opaque solids go in one batch per mesh and facing; see-through ones keep their order, so a batch is
// a run of one mesh. `instances` holds every batch's instances, in batch order.
void GlDrawer::BuildBatches(const DrawList& list, float drawableHeight) {
  batches.clear();
  instances.clear();
  keyed.clear();
  const glm::vec3 eye(glm::inverse(list.view)[3]);
  // Solids out of view are left out (`viewProjection` is this frame's). The list has the see-through
  // ones last.
  size_t seeThroughFrom = 0;  // in `keyed`
  for (size_t i = 0; i < list.solids.size(); ++i) {
    const SolidItem& item = list.solids[i];
    if (!InView(item, viewProjection)) continue;
    keyed.push_back({&MeshOf(item, list, drawableHeight), FacingOf(item, eye), i});
    if (item.color.a >= 0.999f) seeThroughFrom = keyed.size();
  }
  auto same = [](const Keyed& a, const Keyed& b) { return a.mesh == b.mesh && a.facing == b.facing; };
  auto before = [](const Keyed& a, const Keyed& b) { return a.mesh != b.mesh ? a.mesh < b.mesh : a.facing < b.facing; };
  std::stable_sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(seeThroughFrom), before);
  int next = 0;
  for (size_t k = 0; k < keyed.size(); ++k) {
    const bool seeThrough = k >= seeThroughFrom;
    PushInstance(instances, list.solids[keyed[k].index]);
    if (!batches.empty() && batches.back().seeThrough == seeThrough && k > 0 && same(keyed[k - 1], keyed[k])) {
      ++batches.back().count;
    } else {
      batches.push_back({keyed[k].mesh, next, 1, seeThrough, keyed[k].facing});
    }
    ++next;
  }
}

void GlDrawer::DrawInstances(const Mesh& mesh, int first, int count, Facing facing) {
  // Closed shapes skip the faces turned away from the camera. The camera looks along its +z with x to
  // the right and y up, so a face turned to it (counter-clockwise seen from outside) winds clockwise
  // on screen, and a mirrored one the other way.
  if (mesh.closed && facing != Facing::Both) {
    glEnable(GL_CULL_FACE);
    glFrontFace(facing == Facing::Mirrored ? GL_CCW : GL_CW);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  const size_t offset = static_cast<size_t>(first) * kInstanceFloats * sizeof(float);
  for (GLuint slot = 0; slot < 5; ++slot) {
    glEnableVertexAttribArray(1 + slot);
    glVertexAttribPointer(1 + slot, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset + slot * 4 * sizeof(float)));
    glVertexAttribDivisor(1 + slot, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr, count);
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

void GlDrawer::AddText(const UiTextItem& t, size_t index, glm::vec2 scale, float pixelsPerUnit) {
  const int wrap = std::max(1, static_cast<int>(t.rect.width * scale.x));
  const std::string& markup = t.markup.empty() ? t.text : t.markup;
  const TextBlock block = LayOutText(Log::ParseRichText(markup), t.fontSize, pixelsPerUnit, t.color, wrap, glyphs);
  // Centred in its rectangle, its corner on a whole pixel so that texels meet pixels one to one.
  const glm::vec2 centre = t.rect.center() * scale;
  const glm::ivec2 topLeft{static_cast<int>(std::lround(centre.x - 0.5f * static_cast<float>(block.size.x))),
                           static_cast<int>(std::lround(centre.y + 0.5f * static_cast<float>(block.size.y)))};
  for (const PlacedGlyph& g : block.glyphs) {
    const AtlasGlyph& glyph = glyphs.Glyph(g.codepoint, g.pixelSize);
    if (glyph.size.x == 0) continue;
    const glm::vec2 min{static_cast<float>(topLeft.x + g.at.x), static_cast<float>(topLeft.y - g.at.y - glyph.size.y)};
    PushQuad(uiVertices, min, min + glm::vec2(glyph.size), glyph.uvMin, glyph.uvMax, g.color);
  }
  // The block's box back in game screen pixels (bottom-left origin), and the smallest size a character
  // of it came out at, for the frame notes.
  const UI::Rect box{static_cast<float>(topLeft.x) / scale.x,
                     static_cast<float>(topLeft.y - block.size.y) / scale.y,
                     static_cast<float>(block.size.x) / scale.x, static_cast<float>(block.size.y) / scale.y};
  drawn.push_back({index, box, SmallestPixelSize(markup, t.fontSize, pixelsPerUnit)});
}

void GlDrawer::AddUiVertices(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  const glm::vec2 scale = glm::vec2(drawable) / screen;  // drawable pixels per game pixel
  const glm::vec2 plain{-1, -1};
  drawn.clear();
  for (size_t index = 0; index < list.ui.size(); ++index) {
    const UiItem& item = list.ui[index];
    if (item.rect) {
      const UI::Rect& r = item.rect->rect;
      PushQuad(uiVertices, r.min() * scale, r.max() * scale, plain, plain, item.rect->color);
    }
    if (item.text && hasFont) AddText(*item.text, index, scale, TextPixelsPerUnit(drawable, screen));
  }
}

void GlDrawer::DrawUi(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  // A glyph drawn into a full atlas empties it and leaves earlier texels of this frame stale: the
  // frame is laid out again over the refilled atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = glyphs.generation();
    uiVertices.clear();
    AddUiVertices(list, drawable, screen);
    if (glyphs.generation() == generation) break;
  }
  if (uiVertices.empty()) return;
  ui.Use();
  glUniform2f(ui.Uniform("drawable"), static_cast<float>(drawable.x), static_cast<float>(drawable.y));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, glyphs.texture());
  glUniform1i(ui.Uniform("glyphs"), 0);
  glBindVertexArray(uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(float)), uiVertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices.size() / kUiFloats));
}

}  // namespace Platform::WindowDetail
