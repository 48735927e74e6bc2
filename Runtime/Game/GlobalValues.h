#pragma once
// Season values: a season is ten consecutive levels.

#include "Runtime/Data/DataView.h"

namespace Vorn::Game {

struct GlobalValues {
  static constexpr int SeasonLevelCount = 10;
  static int CurrentSeason() { return Data::DataView::Data().CurrentLevel / SeasonLevelCount; }
  static int CurrentLevelInside() { return Data::DataView::Data().CurrentLevel % SeasonLevelCount; }
};

}  // namespace Vorn::Game
