/*
 * Describes a frame as JSON by projecting each solid's centre again with the list's matrices and
 * scaling UI boxes from game screen pixels to image pixels. Nothing is read back from OpenGL: what
 * became of each text comes from the DrawnText records, so these and the list must belong to the
 * same frame.
 */
#include "Platform/Window/FrameNotes.h"

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Platform::WindowDetail {
namespace {

nlohmann::json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

nlohmann::json FrameNotes(const DrawList& list, const std::vector<DrawnText>& drawn, glm::ivec2 drawable,
                          glm::vec2 screen) {
  nlohmann::json notes;
  notes["width"] = drawable.x;
  notes["height"] = drawable.y;
  notes["scenes"] = list.scenes;
  auto solids = nlohmann::json::array();
  const glm::mat4 viewProjection = list.projection * list.view;
  for (const SolidItem& item : list.solids) {
    const glm::vec4 clip = viewProjection * item.model * glm::vec4(0, 0, 0, 1);
    // A centre on or behind the camera plane has w <= 0; dividing by it would fail or mirror the
    // point into view.
    if (clip.w <= 0) continue;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Only the centre is tested, so a solid whose centre is off screen gets no note even when part
    // of it shows.
    if (std::abs(ndc.x) > 1 || std::abs(ndc.y) > 1 || std::abs(ndc.z) > 1) continue;
    // NDC has y up, the image has y down: in a 1280x720 drawable, ndc (0.5, 0.5) lands at x 960, y
    // 180.
    nlohmann::json solid{{"object", item.object},
                         {"scene", item.scene},
                         {"x", (ndc.x + 1) * 0.5f * static_cast<float>(drawable.x)},
                         {"y", (1 - ndc.y) * 0.5f * static_cast<float>(drawable.y)},
                         {"depth", ndc.z},
                         {"color", ColorJson(item.color)},
                         {"colorSource", SourceName(item.source)}};
    if (!item.colorProperty.empty()) solid["colorProperty"] = item.colorProperty;
    if (item.glow) solid["glow"] = true;
    solids.push_back(std::move(solid));
  }
  notes["solids"] = solids;
  auto texts = nlohmann::json::array();
  auto rects = nlohmann::json::array();
  const float sx = static_cast<float>(drawable.x) / screen.x, sy = static_cast<float>(drawable.y) / screen.y;
  // The top edge, y + height, is what gets flipped: for a 640x360 screen in a 1280x720 drawable, y
  // 20 and height 30 give (360 - 20 - 30) * 2 = 620.
  auto box = [&](nlohmann::json& out, const UI::Rect& r) {
    out["x"] = r.x * sx;
    out["y"] = (screen.y - r.y - r.height) * sy;
    out["width"] = r.width * sx;
    out["height"] = r.height * sy;
  };
  size_t next = 0;  // the drawn texts come in list order
  for (size_t index = 0; index < list.ui.size(); ++index) {
    const UiItem& item = list.ui[index];
    if (item.rect) {
      // `order` is the index in the whole UI list, shared with the texts, so both arrays can be
      // merged back into draw order.
      nlohmann::json rect{{"object", item.rect->object},
                          {"scene", item.rect->scene},
                          {"group", item.rect->group},
                          {"color", ColorJson(item.rect->color)},
                          {"order", index}};
      box(rect, item.rect->rect);
      rects.push_back(std::move(rect));
    }
    if (!item.text) continue;
    nlohmann::json text{{"object", item.text->object},
                        {"scene", item.text->scene},
                        {"group", item.text->group},
                        {"text", item.text->text},
                        {"order", index}};
    box(text, item.text->rect);
    while (next < drawn.size() && drawn[next].item < index) ++next;
    // Where its pixels went and at what size; a text that was not drawn (no font) has neither.
    if (next < drawn.size() && drawn[next].item == index) {
      text["fontSize"] = drawn[next].pixelSize;
      nlohmann::json inked;
      box(inked, drawn[next].box);
      text["drawn"] = inked;
    }
    texts.push_back(std::move(text));
  }
  notes["texts"] = texts;
  notes["rects"] = rects;  // in draw order: a later one covers an earlier one
  return notes;
}

}  // namespace Platform::WindowDetail
