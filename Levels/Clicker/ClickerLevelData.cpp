/*
 * Reads the level's JSON into a ClickerLevelData, giving the allowed range of a number where it is
 * read. Parse takes text and Load takes the resource, but both go through the same Read, so one
 * set of checks covers them.
 */
#include "Levels/Clicker/ClickerLevelData.h"

#include <set>

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::Banana {
namespace {

using Common::DataField;

ClickerLevelData::Label ReadLabel(const DataField& node) {
  ClickerLevelData::Label label;
  label.rect = node["rect"].ScreenRect();
  label.text = node["text"].Text(true);
  label.fontSize = node["fontSize"].Int(1, 1000);
  return label;
}

ClickerLevelData Read(const DataField& root) {
  ClickerLevelData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  data.fieldOfView = root["camera"]["fieldOfView"].Float(1.0f, 179.0f);
  std::set<std::string> names;
  // Every press clicks the first banana, so there must be one.
  for (const DataField& entry : root["bananas"].List(1, 256)) {
    ClickerLevelData::BananaEntry banana;
    // Unnamed entries are numbered by the bananas read so far, from zero: an unnamed third entry
    // becomes "Banana2".
    banana.name = entry.Has("name") ? entry["name"].Text() : "Banana" + std::to_string(data.bananas.size());
    banana.position = entry["position"].Vector<3>();
    // Generated names are checked as well: if the first entry is named "Banana1", an unnamed
    // second entry gets the same name and fails.
    if (!names.insert(banana.name).second) entry.Fail("has the name of an earlier banana (" + banana.name + ")");
    data.bananas.push_back(banana);
  }
  data.bananaRadius = root["bananaRadius"].Float(0.001f, 100.0f);
  data.scoreText = ReadLabel(root["scoreText"]);
  data.plusText = ReadLabel(root["plusText"]);
  return data;
}

}  // namespace

std::optional<ClickerLevelData> ClickerLevelData::Parse(const std::string& text) {
  return Common::ParseLevelData<ClickerLevelData>(kResource, text, Read);
}

std::optional<ClickerLevelData> ClickerLevelData::Load() {
  return Common::LoadLevelData<ClickerLevelData>(kResource, Read);
}

}  // namespace Vorn::Game::Levels::Banana
