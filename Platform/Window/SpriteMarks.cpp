/*
 * Looks up the text mark of a sprite by name and adds it to the draw list as a text item. All
 * lookups go through MarkOf, whose first call loads the table; it is never changed afterwards, so
 * the pointers it returns stay valid while the program runs.
 */
#include "Platform/Window/SpriteMarks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Platform::WindowDetail {
namespace {

constexpr const char* kFile = "SpriteMarks";
constexpr float kSidePart = 0.58f;  // of the sprite's width, for a mark at a side

// A bad file is one warning and no marks; the sprites are then drawn in their colours alone.
std::map<std::string, SpriteMark> Load() {
  std::map<std::string, SpriteMark> marks;
  // A missing file means no marks and is not warned about here; only a file that fails to parse or
  // validate reaches the warning below.
  const auto text = Resources::LoadText(kFile);
  if (!text) return marks;
  try {
    const auto json = nlohmann::json::parse(*text);
    for (const auto& [sprite, entry] : json.items()) {
      const auto& c = entry.at("color");
      if (!c.is_array() || c.size() != 4) throw std::runtime_error(sprite + ".color: four numbers expected");
      const std::string side = entry.value("side", "centre");
      if (side != "left" && side != "right" && side != "centre") {
        throw std::runtime_error(sprite + ".side: \"left\", \"right\" or \"centre\" expected, not \"" + side + "\"");
      }
      SpriteMark mark{entry.at("text").get<std::string>(),
                      Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()),
                      entry.value("picture", true), side == "left" ? -1 : side == "right" ? 1 : 0};
      marks.emplace(sprite, std::move(mark));
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string(kFile) + ".json: " + e.what());
    // Drops the entries read before the bad one too, so the table is either complete or empty.
    marks.clear();
  }
  return marks;
}

}  // namespace

const SpriteMark* MarkOf(const std::string& sprite) {
  static const std::map<std::string, SpriteMark> marks = Load();
  if (sprite.empty()) return nullptr;
  auto it = marks.find(sprite);
  return it == marks.end() ? nullptr : &it->second;
}

bool HasPicture(const std::string& sprite) {
  const SpriteMark* mark = MarkOf(sprite);
  // A sprite without an entry keeps its rectangle; only an entry with "picture": false takes it
  // away.
  return !mark || mark->picture;
}

void AddSpriteMark(DrawList& list, const std::string& sprite, const UI::Rect& rect, const std::string& object) {
  const SpriteMark* mark = MarkOf(sprite);
  if (!mark || mark->text.empty()) return;
  UiTextItem item;
  item.rect = rect;
  if (mark->side != 0) {
    // The part a knob of a third of the width, at the other end, leaves free.
    item.rect.width = rect.width * kSidePart;
    // Moves the narrowed rectangle to the right edge: with x = 100 and width = 100 the mark gets
    // width 58 and x = 142.
    if (mark->side > 0) item.rect.x = rect.x + rect.width - item.rect.width;
  }
  item.text = mark->text;
  item.markup = mark->text;
  // The text follows the height of the sprite, so 40 pixels give size 18; the lower bound keeps a
  // very flat sprite from asking for size 0.
  item.fontSize = std::max(1, static_cast<int>(std::lround(rect.height * 0.45f)));
  item.color = mark->color;
  item.object = object;
  list.ui.push_back({std::nullopt, item});
}

}  // namespace Platform::WindowDetail
