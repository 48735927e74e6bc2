#include "Platform/Window/FrameNotes.h"

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Platform::WindowDetail {
namespace {

nlohmann::json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

nlohmann::json FrameNotes(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen) {
  nlohmann::json notes;
  notes["width"] = drawable.x;
  notes["height"] = drawable.y;
  auto solids = nlohmann::json::array();
  const glm::mat4 viewProjection = list.projection * list.view;
  for (const SolidItem& item : list.solids) {
    const glm::vec4 clip = viewProjection * item.model * glm::vec4(0, 0, 0, 1);
    if (clip.w <= 0) continue;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1 || std::abs(ndc.z) > 1) continue;
    solids.push_back({{"object", item.object},
                      {"scene", item.scene},
                      {"x", (ndc.x + 1) * 0.5f * static_cast<float>(drawable.x)},
                      {"y", (1 - ndc.y) * 0.5f * static_cast<float>(drawable.y)},
                      {"depth", ndc.z},
                      {"color", ColorJson(item.color)}});
  }
  notes["solids"] = solids;
  auto texts = nlohmann::json::array();
  auto rects = nlohmann::json::array();
  const float sx = static_cast<float>(drawable.x) / screen.x, sy = static_cast<float>(drawable.y) / screen.y;
  for (const UiItem& item : list.ui) {
    if (item.rect) {
      const UI::Rect& r = item.rect->rect;
      rects.push_back({{"object", item.rect->object},
                       {"scene", item.rect->scene},
                       {"color", ColorJson(item.rect->color)},
                       {"x", r.x * sx},
                       {"y", (screen.y - r.y - r.height) * sy},
                       {"width", r.width * sx},
                       {"height", r.height * sy}});
    }
    if (!item.text) continue;
    const UI::Rect& r = item.text->rect;
    texts.push_back({{"object", item.text->object},
                     {"text", item.text->text},
                     {"x", r.x * sx},
                     {"y", (screen.y - r.y - r.height) * sy},
                     {"width", r.width * sx},
                     {"height", r.height * sy}});
  }
  notes["texts"] = texts;
  notes["rects"] = rects;  // in draw order: a later one covers an earlier one
  return notes;
}

}  // namespace Platform::WindowDetail
