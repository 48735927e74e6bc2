/*
 * Paints one level of the current season on the mini roadmap from its position relative to the
 * current level and its saved result. Marks and colours follow the same conditions, and unset
 * references are skipped.
 */
#include "Runtime/Game/Component/RoadmapMini/RoadmapMiniItem.h"

#include <optional>
#include <string>

#include "Runtime/Data/DataView.h"
#include "Runtime/Game/GlobalValues.h"

namespace Vorn::Game::Component::RoadmapMini {
namespace {

void Show(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void RoadmapMiniItem::Init(int levelIndex) {
  const int current = GlobalValues::CurrentLevelInside();
  // Results are saved under a number running across seasons: with 10 levels per season, season 2
  // and index 3 give 23.
  const int level = GlobalValues::CurrentSeason() * GlobalValues::SeasonLevelCount + levelIndex;
  const auto& states = Data::DataView::Data().LevelStates;
  const auto found = states.find(level);
  // An empty value keeps "no saved result" apart from "failed"; such an earlier level gets no mark
  // and the passive colour.
  const std::optional<bool> passed = found == states.end() ? std::nullopt : std::optional<bool>(found->second);

  const bool earlier = levelIndex < current;
  const bool earlierPassed = earlier && passed == true;
  const bool earlierFailed = earlier && passed == false;
  Show(checkObj, earlierPassed);
  Show(crossObj, earlierFailed);
  Show(lockObj, levelIndex > current);
  Show(lvlTxtObj, levelIndex == current);
  // The index counts from 0, the label from 1.
  if (lvlTxt) lvlTxt->SetText(std::to_string(levelIndex + 1));

  if (!inImg) return;
  if (earlierFailed) {
    inImg->SetColor(failClr);
  } else if (earlierPassed) {
    inImg->SetColor(successClr);
  } else if (levelIndex == current) {
    inImg->SetColor(currentClr);
  } else {
    inImg->SetColor(passiveClr);
  }
}

}  // namespace Vorn::Game::Component::RoadmapMini
