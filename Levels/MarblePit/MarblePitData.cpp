/*
 * Reads the marble pit's values field by field, with limits where the scene or the game depends on
 * them. Parse and Load share the one Read function, so both apply the same limits.
 */
#include "Levels/MarblePit/MarblePitData.h"

#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::MarblePit {
namespace {

using Common::DataField;

MarblePitData Read(const DataField& root) {
  MarblePitData data;
  data.cameraPosition = root["camera"]["position"].Vector<3>();
  data.cameraEuler = root["camera"]["euler"].Vector<3>();
  data.groundCenter = root["ground"]["center"].Vector<3>();
  data.groundSize = root["ground"]["size"].Vector<3>(0.001f);
  data.pitCenter = root["pit"]["center"].Vector<3>();
  data.pitSize = root["pit"]["size"].Vector<3>(0.001f);
  data.marbleRadius = root["marbleRadius"].Float(0.001f, 10.0f);
  data.playerHand = root["playerHand"].Vector<3>();
  data.playerMarble = root["playerMarble"].Vector<3>();
  const DataField opponent = root["opponent"];
  data.opponentBase = opponent["base"].Vector<3>();
  data.opponentHand = opponent["hand"].Vector<3>();
  constexpr auto kThrows = static_cast<std::size_t>(PitMarbleGameManager::kThrowsEach);
  // Exactly one resting place for each opponent marble: the scene builder indexes this list up to
  // kThrowsEach without checking its size.
  for (const DataField& entry : opponent["restingMarbles"].List(kThrows, kThrows)) {
    data.restingMarbles.push_back(entry.Vector<3>());
  }
  // The scene copies this into the input manager's max, the upper bound of a std::clamp, whose
  // result is undefined if that bound is below the lower one.
  data.throwMax = root["throwMax"].Float(3.0f, 1000.0f);  // at least the lowest power
  return data;
}

}  // namespace

std::optional<MarblePitData> MarblePitData::Parse(const std::string& text) {
  return Common::ParseLevelData<MarblePitData>(kResource, text, Read);
}

std::optional<MarblePitData> MarblePitData::Load() { return Common::LoadLevelData<MarblePitData>(kResource, Read); }

}  // namespace Vorn::Game::Levels::MarblePit
