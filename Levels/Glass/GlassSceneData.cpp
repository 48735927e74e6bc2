#include "Levels/Glass/GlassSceneData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Glass {

using nlohmann::json;

namespace {

void Error(const std::string& message) { Utils::VornLogger::LogError("GlassBridge data: " + message); }

bool IsNumberArray(const json& value, std::size_t size) {
  if (!value.is_array() || value.size() != size) return false;
  for (const auto& v : value) {
    if (!v.is_number()) return false;
  }
  return true;
}

// A number at `key` of `object` within [min, max] into `out`; anything else is logged and `out` kept.
void ReadFloat(const json& object, const char* key, float min, float max, float& out) {
  if (!object.contains(key)) return Error(std::string("\"") + key + "\" is missing");
  const json& value = object[key];
  if (!value.is_number()) return Error(std::string("\"") + key + "\" is not a number");
  const float f = value.get<float>();
  if (!(f >= min && f <= max)) {
    return Error(std::string("\"") + key + "\" = " + std::to_string(f) + " is outside " + std::to_string(min) + ".." +
                 std::to_string(max));
  }
  out = f;
}

void ReadVec3(const json& object, const char* key, glm::vec3& out) {
  if (!object.contains(key) || !IsNumberArray(object[key], 3)) {
    return Error(std::string("\"") + key + "\" is not three numbers");
  }
  const json& v = object[key];
  out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

void ReadRect(const json& object, const char* key, glm::vec4& out) {
  if (!object.contains(key) || !IsNumberArray(object[key], 4)) {
    return Error(std::string("\"") + key + "\" is not four numbers [x, y, width, height]");
  }
  const json& v = object[key];
  const glm::vec4 rect(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
  if (!(rect.z > 0.0f && rect.w > 0.0f)) return Error(std::string("\"") + key + "\" has no size");
  out = rect;
}

bool ToColor(const json& value, Platform::Color& out) {
  if (!IsNumberArray(value, 4)) return false;
  Platform::Color c(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
  for (float channel : {c.r, c.g, c.b, c.a}) {
    if (!(channel >= 0.0f && channel <= 1.0f)) return false;
  }
  out = c;
  return true;
}

void ReadColor(const json& object, const char* key, Platform::Color& out) {
  if (!object.contains(key) || !ToColor(object[key], out)) {
    Error(std::string("\"") + key + "\" is not a colour [r, g, b, a] in 0..1");
  }
}

const json& Section(const json& root, const char* key) {
  static const json empty = json::object();
  if (root.contains(key) && root[key].is_object()) return root[key];
  Error(std::string("section \"") + key + "\" is missing");
  return empty;
}

void ReadRows(const json& root, std::vector<GlassLevelData>& rows) {
  if (!root.contains("rows") || !root["rows"].is_array()) return Error("\"rows\" is not a list; the bridge has no rows");
  const json& list = root["rows"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& row = list[i];
    if (!row.is_object() || !row.contains("leftGlass") || !row["leftGlass"].is_boolean() || !row.contains("rightGlass") ||
        !row["rightGlass"].is_boolean()) {
      Error("row " + std::to_string(i) + " needs boolean \"leftGlass\" and \"rightGlass\"; the bridge ends before it");
      return;
    }
    rows.push_back({row["leftGlass"].get<bool>(), row["rightGlass"].get<bool>()});
  }
  if (rows.empty()) Error("\"rows\" is empty; the bridge has no rows");
}

}  // namespace

GlassSceneData GlassSceneData::Load() {
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Error(std::string("the file ") + kResource + " could not be read");
    return {};
  }
  return Parse(*text);
}

GlassSceneData GlassSceneData::Parse(const std::string& text) {
  GlassSceneData data;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Error("the file is not a JSON object");
    return data;
  }
  if (!root.contains("maxDuration") || !root["maxDuration"].is_number_integer()) {
    Error("\"maxDuration\" is not a whole number of seconds; " + std::to_string(data.maxDuration) + " s kept");
  } else if (const int seconds = root["maxDuration"].get<int>(); seconds < 1 || seconds > 99) {
    // The clock shows two digits of seconds, and a clock of zero would end the play before it began.
    Error("\"maxDuration\" = " + std::to_string(seconds) + " is outside 1..99; " + std::to_string(data.maxDuration) +
          " s kept");
  } else {
    data.maxDuration = seconds;
  }
  ReadRows(root, data.rows);

  const json& bridge = Section(root, "bridge");
  ReadFloat(bridge, "firstRowZ", -100.0f, 100.0f, data.firstRowZ);
  ReadFloat(bridge, "rowSpacing", 0.5f, 20.0f, data.rowSpacing);
  ReadFloat(bridge, "tileOffsetX", 0.1f, 20.0f, data.tileOffsetX);
  ReadFloat(bridge, "tileY", -100.0f, 100.0f, data.tileY);
  ReadVec3(bridge, "standPoint", data.standPoint);
  ReadFloat(bridge, "successDistance", 0.5f, 50.0f, data.successDistance);
  ReadVec3(root, "playerStart", data.playerStart);

  const json& tiles = Section(root, "tileColors");
  ReadColor(tiles, "normal", data.normalColor);
  ReadColor(tiles, "glow", data.glowColor);
  if (!root.contains("fillColors") || !root["fillColors"].is_array() || root["fillColors"].size() != 3) {
    Error("\"fillColors\" is not three colours");
  } else {
    std::vector<Platform::Color> colors(3);
    bool ok = true;
    for (std::size_t i = 0; i < 3; ++i) ok = ok && ToColor(root["fillColors"][i], colors[i]);
    if (ok) {
      data.fillColors = colors;
    } else {
      Error("\"fillColors\" holds a colour that is not [r, g, b, a] in 0..1");
    }
  }

  const json& camera = Section(root, "camera");
  ReadVec3(camera, "startOffset", data.cameraStartOffset);
  ReadVec3(camera, "playerStartPosition", data.playerStartPosition);
  ReadVec3(camera, "levelCompletedPosition", data.levelCompletedPosition);

  const json& ui = Section(root, "ui");
  ReadRect(ui, "timer", data.timerRect);
  ReadRect(ui, "leftButton", data.leftButtonRect);
  ReadRect(ui, "rightButton", data.rightButtonRect);
  ReadRect(ui, "tutorial", data.tutorialRect);
  return data;
}

glm::vec3 GlassSceneData::TilePosition(int row, int side) const {
  const float x = side == 0 ? -tileOffsetX : tileOffsetX;
  return {x, tileY, firstRowZ + rowSpacing * static_cast<float>(row)};
}

glm::vec3 GlassSceneData::SuccessPoint() const {
  const int last = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
  return {playerStart.x, playerStart.y, firstRowZ + rowSpacing * static_cast<float>(last) + successDistance};
}

}  // namespace Vorn::Game::Levels::Glass
