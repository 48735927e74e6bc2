#include "Tools/ShotCheck/Checks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Vorn::ShotCheck {
namespace {

constexpr double kSmallestText = 16;           // window pixels, in the 450 by 800 window
constexpr double kOverlapAllowed = 2;          // pixels two texts' boxes may share either way
constexpr const char* kMenuGroup = "MainMenu";  // the main menu's top element

double Num(const nlohmann::json& item, const char* key) { return item[key].get<double>(); }

bool Inside(const nlohmann::json& box, double x, double y) {
  const double left = Num(box, "x"), top = Num(box, "y");
  return x >= left && y >= top && x < left + Num(box, "width") && y < top + Num(box, "height");
}

// True when an opaque UI rectangle drawn after the item of draw order `order` (-1: a solid, which every
// UI element covers) covers the point.
bool Covered(const nlohmann::json& notes, double x, double y, long order) {
  for (const auto& rect : notes["rects"]) {
    if (rect.value("order", -1L) > order && rect["color"][3].get<double>() > 0.5 && Inside(rect, x, y)) return true;
  }
  return false;
}

bool Shows(const Image& image, const nlohmann::json& item, double x, double y, double lowest) {
  if (item["color"][3].get<double>() < 0.99) return false;  // see-through: blended with what is behind
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  if (px < 0 || py < 0 || px >= image.width || py >= image.height) return false;
  return LitColourMatches(image.at(px, py), item["color"], lowest);
}

struct Centre {
  double x, y;
};
Centre CentreOf(const nlohmann::json& box) {
  return {Num(box, "x") + Num(box, "width") / 2, Num(box, "y") + Num(box, "height") / 2};
}

bool OnImage(const Shot& shot, Centre c) {
  return c.x >= 0 && c.y >= 0 && c.x < shot.image.width && c.y < shot.image.height;
}

// The texts that were drawn and whose middle is not hidden by a later opaque rectangle.
std::vector<const nlohmann::json*> SeenTexts(const Shot& shot) {
  std::vector<const nlohmann::json*> seen;
  for (const auto& text : shot.notes["texts"]) {
    if (!text.contains("drawn")) continue;
    const Centre c = CentreOf(text["drawn"]);
    if (!Covered(shot.notes, c.x, c.y, text.value("order", -1L))) seen.push_back(&text);
  }
  return seen;
}

std::string Quote(const nlohmann::json& text) {
  return fmt::format("\"{}\" ({})", text["text"].get<std::string>(), text["object"].get<std::string>());
}

std::vector<std::string> FallbackColours(const Shot& shot, const nlohmann::json&) {
  std::vector<std::string> problems;
  for (const auto& solid : shot.notes["solids"]) {
    if (solid.value("scene", "") != shot.level || shot.level.empty()) continue;
    if (solid.value("colorSource", "own") == "own") {
      problems.push_back(fmt::format("{} is drawn in a colour the level never set", solid["object"].get<std::string>()));
    }
  }
  return problems;
}

std::vector<std::string> SmallTexts(const Shot& shot, const nlohmann::json&) {
  std::vector<std::string> problems;
  for (const nlohmann::json* text : SeenTexts(shot)) {
    const double size = (*text)["fontSize"].get<double>();
    if (size < kSmallestText) problems.push_back(fmt::format("{} is {} px", Quote(*text), size));
  }
  return problems;
}

// Two boxes share more than kOverlapAllowed pixels both ways.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
  const double across = std::min(Num(a, "x") + Num(a, "width"), Num(b, "x") + Num(b, "width")) -
                        std::max(Num(a, "x"), Num(b, "x"));
  const double down = std::min(Num(a, "y") + Num(a, "height"), Num(b, "y") + Num(b, "height")) -
                      std::max(Num(a, "y"), Num(b, "y"));
  return across > kOverlapAllowed && down > kOverlapAllowed;
}

// The box an item fills: a text's drawn glyphs, a rectangle's own.
const nlohmann::json& BoxOf(const nlohmann::json& item) { return item.contains("drawn") ? item["drawn"] : item; }

std::vector<std::string> OverlappingTexts(const Shot& shot, const nlohmann::json&) {
  std::vector<std::string> problems;
  const auto seen = SeenTexts(shot);
  for (size_t i = 0; i < seen.size(); ++i) {
    for (size_t j = i + 1; j < seen.size(); ++j) {
      if (Overlap((*seen[i])["drawn"], (*seen[j])["drawn"])) {
        problems.push_back(fmt::format("{} overlaps {}", Quote(*seen[i]), Quote(*seen[j])));
      }
    }
  }
  return problems;
}

// Judged on the start shot, while the menu lies over the level: none of the level's texts and
// rectangles shares room with the menu's, so both read. The balloon roams the screen and is let be.
std::vector<std::string> LevelUnderMenu(const Shot& shot, const nlohmann::json&) {
  if (shot.kind != "start") return {};
  std::vector<const nlohmann::json*> menu, level;
  for (const char* kind : {"rects", "texts"}) {
    for (const auto& item : shot.notes[kind]) {
      const std::string object = item.value("object", "");
      if (item.value("group", "") == kMenuGroup && object != "Balloon" && object != "BalloonGold") menu.push_back(&item);
      if (item.value("scene", "") == shot.level) level.push_back(&item);
    }
  }
  std::vector<std::string> problems;
  for (const nlohmann::json* mine : level) {
    for (const nlohmann::json* theirs : menu) {
      if (Overlap(BoxOf(*mine), BoxOf(*theirs))) {
        problems.push_back(fmt::format("{} lies on the menu's {}", (*mine)["object"].get<std::string>(),
                                       (*theirs)["object"].get<std::string>()));
        break;
      }
    }
  }
  return problems;
}

// Judged on the play shot: on the start screen the menu rightly overlays the level until its first touch.
std::vector<std::string> MenuShown(const Shot& shot, const nlohmann::json&) {
  if (shot.kind != "play") return {};
  std::vector<std::string> problems;
  for (const char* kind : {"rects", "texts"}) {
    for (const auto& item : shot.notes[kind]) {
      if (item.value("group", "") != kMenuGroup) continue;
      const Centre c = CentreOf(BoxOf(item));
      if (OnImage(shot, c) && !Covered(shot.notes, c.x, c.y, item.value("order", -1L))) {
        problems.push_back(fmt::format("the menu's {} shows during play", item["object"].get<std::string>()));
      }
    }
  }
  return problems;
}

}  // namespace

bool ActorShown(const Shot& shot, const std::string& name) {
  for (const auto& solid : shot.notes["solids"]) {
    if (solid.value("object", "") == name && solid.value("scene", "") == shot.level &&
        !Covered(shot.notes, Num(solid, "x"), Num(solid, "y"), -1)) {
      return true;
    }
  }
  for (const char* kind : {"rects", "texts"}) {
    for (const auto& item : shot.notes[kind]) {
      if (item.value("object", "") != name || item.value("scene", "") != shot.level) continue;
      const Centre c = CentreOf(BoxOf(item));
      if (OnImage(shot, c) && !Covered(shot.notes, c.x, c.y, item.value("order", -1L))) return true;
    }
  }
  return false;
}

LevelActors ActorsOf(const nlohmann::json& actors, const std::string& level) {
  LevelActors listed;
  if (!actors.contains(level)) return listed;
  const nlohmann::json& entry = actors[level];
  auto names = [](const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& name : list) out.push_back(name.get<std::string>());
    return out;
  };
  if (entry.is_array()) {
    listed.always = names(entry);
  } else {
    listed.always = names(entry.value("always", nlohmann::json::array()));
    listed.comesAndGoes = names(entry.value("comesAndGoes", nlohmann::json::array()));
  }
  return listed;
}

namespace {

// The objects that come and go are judged over all shots of a level, by the checker's run.
std::vector<std::string> MissingActors(const Shot& shot, const nlohmann::json& actors) {
  if (shot.kind != "start") return {};
  if (!actors.contains(shot.level)) return {fmt::format("no actors are listed for {}", shot.level)};
  std::vector<std::string> problems;
  for (const std::string& name : ActorsOf(actors, shot.level).always) {
    if (!ActorShown(shot, name)) problems.push_back(fmt::format("{} is not in the frame", name));
  }
  return problems;
}

}  // namespace

bool GameScene(const std::string& scene) { return scene == "GameScene" || scene == "FirstScene"; }

std::string LevelOf(const nlohmann::json& notes) {
  std::string level;
  for (const auto& scene : notes.value("scenes", nlohmann::json::array())) {
    if (!GameScene(scene.get<std::string>())) level = scene.get<std::string>();
  }
  return level;
}

// One of the level's objects shows: the pixel under a solid's projected centre has its colour as lit,
// or the pixel under a UI element's centre has its colour, where nothing drawn later covers it.
bool LevelShown(const Shot& shot) {
  const auto& notes = shot.notes;
  auto ofLevel = [](const nlohmann::json& item) {
    const std::string scene = item.value("scene", "");
    return !scene.empty() && !GameScene(scene);
  };
  for (const auto& solid : notes["solids"]) {
    const double x = Num(solid, "x"), y = Num(solid, "y");
    if (ofLevel(solid) && !Covered(notes, x, y, -1) && Shows(shot.image, solid, x, y, 0.55)) return true;
  }
  for (const auto& rect : notes["rects"]) {
    const Centre c = CentreOf(rect);
    if (ofLevel(rect) && !Covered(notes, c.x, c.y, rect.value("order", -1L)) && Shows(shot.image, rect, c.x, c.y, 0.95)) {
      return true;
    }
  }
  return false;
}

// Some text shows: the pixels inside a text's rectangle are not all one colour.
bool TextShown(const Shot& shot) {
  for (const auto& text : shot.notes["texts"]) {
    const int x = static_cast<int>(Num(text, "x")), y = static_cast<int>(Num(text, "y"));
    const int w = static_cast<int>(Num(text, "width")), h = static_cast<int>(Num(text, "height"));
    if (DistinctColours(shot.image, x, y, x + w, y + h) >= 2) return true;
  }
  return false;
}

const std::vector<Criterion>& Criteria() {
  static const std::vector<Criterion> all{
      {"colours", "the level's solids are drawn in colours the game set", FallbackColours},
      {"text-size", "no text under 16 px", SmallTexts},
      {"text-overlap", "no two texts overlap", OverlappingTexts},
      {"menu", "the menu is absent during play (a second after the first touch)", MenuShown},
      {"actors", "the level's actors are in the frame at its start (those that come and go: once)", MissingActors},
      {"menu-clear", "the level's texts and rectangles clear of the menu at its start", LevelUnderMenu},
  };
  return all;
}

}  // namespace Vorn::ShotCheck
