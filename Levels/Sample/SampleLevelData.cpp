#include "Levels/Sample/SampleLevelData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Platform/Log/Log.h"

namespace Vorn::Game::Levels::OstraSample {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

template <int N>
glm::vec<N, float> Vector(const Json& json, const char* key) {
  const Json& node = json.at(key);
  if (!node.is_array() || node.size() != N) Fail(std::string(key) + " must hold " + std::to_string(N) + " numbers");
  glm::vec<N, float> value(0.0f);
  for (int i = 0; i < N; ++i) {
    if (!node[static_cast<size_t>(i)].is_number()) Fail(std::string(key) + " must hold numbers");
    value[i] = node[static_cast<size_t>(i)].get<float>();
  }
  return value;
}

// A rectangle with a positive size whose centre is on the 1080x1920 screen.
glm::vec4 Rect(const Json& json, const char* key) {
  const glm::vec4 rect = Vector<4>(json, key);
  if (rect.z <= 0 || rect.w <= 0) Fail(std::string(key) + " must have a positive width and height");
  if (rect.x < 0 || rect.x > 1080 || rect.y < 0 || rect.y > 1920) Fail(std::string(key) + " must be centred on the screen");
  return rect;
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return std::abs(a.x - b.x) * 2 < a.z + b.z && std::abs(a.y - b.y) * 2 < a.w + b.w;
}

}  // namespace

std::optional<SampleLevelData> SampleLevelData::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Platform::Log::Error("SampleLevel.json is not a JSON object.");
    return std::nullopt;
  }
  try {
    SampleLevelData data;
    data.successButton = Rect(json, "successButton");
    data.failButton = Rect(json, "failButton");
    data.slider = Rect(json, "slider");
    data.sliderRange = Vector<2>(json, "sliderRange");
    if (data.sliderRange.x >= data.sliderRange.y) Fail("sliderRange must go from a lower to a higher value");
    // A tap meant for one button must never land on the other.
    if (Overlap(data.successButton, data.failButton)) Fail("successButton and failButton must not overlap");
    return data;
  } catch (const std::exception& e) {
    Platform::Log::Error(std::string("SampleLevel.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<SampleLevelData> SampleLevelData::Load() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Platform::Log::Error(std::string("The sample level's data file ") + kResource + " is missing.");
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::OstraSample
