#pragma once
// What the checker knows of one screenshot, and the checks it makes on it. The basic checks always
// run; the others are criteria switched on by name, so that each can be turned on once the game meets it.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tools/ShotCheck/Image.h"

namespace Vorn::ShotCheck {

struct Shot {
  std::string name;   // the PNG's file name
  std::string kind;   // "start", "success", "fail", or empty
  std::string level;  // the level's scene: the loaded scene that is not one of the game's own
  Image image;
  nlohmann::json notes;
};

/// The scene names of a shot's notes that are the game's own, not a level's.
bool GameScene(const std::string& scene);

/// The level's scene named in the notes, empty when none is loaded.
std::string LevelOf(const nlohmann::json& notes);

// Basic checks.
bool LevelShown(const Shot& shot);
bool TextShown(const Shot& shot);

/// What the actors table asks of a level: objects that must show on each of its start shots, and
/// objects that come and go as it plays (a target that slides past and respawns) and must show on one
/// of its start or play shots at least. A level's entry is a list of the first kind, or an object
/// {"always": [...], "comesAndGoes": [...]}.
struct LevelActors {
  std::vector<std::string> always, comesAndGoes;
};
LevelActors ActorsOf(const nlohmann::json& actors, const std::string& level);
/// A solid (its centre in the frame, not under the UI) or a UI element (its middle on the image, not
/// under a later rectangle) of the level named `name` is drawn.
bool ActorShown(const Shot& shot, const std::string& name);

struct Criterion {
  const char* name;
  const char* what;
  /// The problems found in one shot; `actors` maps level scenes to the object names they must show.
  std::vector<std::string> (*problems)(const Shot& shot, const nlohmann::json& actors);
};

/// Every criterion: "colours", "text-size", "text-overlap", "menu", "actors", "menu-clear".
const std::vector<Criterion>& Criteria();

}  // namespace Vorn::ShotCheck
