#include "Levels/Sample/SampleLevelData.h"

#include <cmath>

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::OstraSample {
namespace {

using Common::DataField;

// A rectangle with a positive size whose centre is on the 1080x1920 screen.
glm::vec4 Rect(const DataField& field) {
  const glm::vec4 rect = field.ScreenRect();
  if (rect.x < 0 || rect.x > 1080 || rect.y < 0 || rect.y > 1920) field.Fail("must be centred on the screen");
  return rect;
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return std::abs(a.x - b.x) * 2 < a.z + b.z && std::abs(a.y - b.y) * 2 < a.w + b.w;
}

SampleLevelData Read(const DataField& root) {
  SampleLevelData data;
  data.successButton = Rect(root["successButton"]);
  data.failButton = Rect(root["failButton"]);
  data.slider = Rect(root["slider"]);
  data.sliderRange = root["sliderRange"].Vector<2>();
  if (data.sliderRange.x >= data.sliderRange.y) root["sliderRange"].Fail("must go from a lower to a higher value");
  // A tap meant for one button must never land on the other.
  if (Overlap(data.successButton, data.failButton)) root["failButton"].Fail("must not overlap successButton");
  return data;
}

}  // namespace

std::optional<SampleLevelData> SampleLevelData::Parse(const std::string& text) {
  return Common::ParseLevelData<SampleLevelData>(kResource, text, Read);
}

std::optional<SampleLevelData> SampleLevelData::Load() {
  return Common::LoadLevelData<SampleLevelData>(kResource, Read);
}

}  // namespace Vorn::Game::Levels::OstraSample
