#include "Levels/Dalgona/DalgonaSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::DalgonaChallange {
namespace {

using nlohmann::json;

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const json& Field(const json& object, const std::string& key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw DataError(where + "." + key + " is missing");
  return object.at(key);
}

float Number(const json& object, const std::string& key, const std::string& where) {
  const json& value = Field(object, key, where);
  if (!value.is_number() || !std::isfinite(value.get<float>())) throw DataError(where + "." + key + " must be a number");
  return value.get<float>();
}

float Positive(const json& object, const std::string& key, const std::string& where) {
  const float number = Number(object, key, where);
  if (number <= 0) throw DataError(where + "." + key + " must be above 0");
  return number;
}

int Integer(const json& object, const std::string& key, const std::string& where, int low, int high) {
  const json& value = Field(object, key, where);
  if (!value.is_number_integer() || value.get<int>() < low || value.get<int>() > high) {
    throw DataError(where + "." + key + " must be a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high));
  }
  return value.get<int>();
}

template <int N>
glm::vec<N, float> Vector(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != N) {
    throw DataError(where + " must be a list of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw DataError(where + " must hold numbers");
    v[i] = value[i].get<float>();
  }
  return v;
}

template <int N>
glm::vec<N, float> Vector(const json& object, const std::string& key, const std::string& where) {
  return Vector<N>(Field(object, key, where), where + "." + key);
}

glm::vec4 Colour(const json& object, const std::string& key, const std::string& where) {
  const glm::vec4 c = Vector<4>(object, key, where);
  for (int i = 0; i < 4; ++i) {
    if (c[i] < 0 || c[i] > 1) throw DataError(where + "." + key + " channels must lie in 0..1");
  }
  return c;
}

DalgonaSceneData::Pose Pose(const json& object, const std::string& key, const std::string& where) {
  const json& value = Field(object, key, where);
  const std::string at = where + "." + key;
  return {Vector<3>(value, "position", at), Vector<3>(value, "rotation", at)};
}

const json& List(const json& object, const std::string& key, const std::string& where) {
  const json& value = Field(object, key, where);
  if (!value.is_array() || value.empty()) throw DataError(where + "." + key + " must be a list of at least one");
  return value;
}

DalgonaSceneData Read(const json& root) {
  DalgonaSceneData d;
  const std::string w = "data";
  d.countdownDuration = Positive(root, "countdownDuration", w);
  d.followSpeed = Positive(root, "followSpeed", w);
  d.maxNeedleMoveRadius = Positive(root, "maxNeedleMoveRadius", w);
  d.failTimeAmount = Positive(root, "failTimeAmount", w);
  d.interDivider = Positive(root, "interDivider", w);
  d.interSpeed = Positive(root, "interSpeed", w);
  d.failLayer = Integer(root, "failLayer", w, 0, 31);
  d.successLayer = Integer(root, "successLayer", w, 0, 31);
  if (d.failLayer == d.successLayer) throw DataError("data.failLayer and data.successLayer must differ");
  d.hitPointRadius = Positive(root, "hitPointRadius", w);
  d.outlineBand = Positive(root, "outlineBand", w);
  d.failCell = Positive(root, "failCell", w);
  // The band must hold the hit points and leave room off the line; the cells must be finer than the band.
  if (d.outlineBand <= d.hitPointRadius || d.outlineBand > 0.2f) {
    throw DataError("data.outlineBand must lie above hitPointRadius and at most 0.2");
  }
  if (d.failCell < 0.005f || d.failCell > d.outlineBand) throw DataError("data.failCell must lie from 0.005 to outlineBand");
  d.needleHolder = Vector<3>(root, "needleHolder", w);

  const json& camera = Field(root, "camera", w);
  d.cameraInitial = Pose(camera, "initial", "camera");
  d.cameraStart = Pose(camera, "start", "camera");
  d.cameraStartAnim = Pose(camera, "startAnim", "camera");
  d.cameraCut = Pose(camera, "cut", "camera");
  d.cameraCrack = Pose(camera, "crack", "camera");
  d.cameraFail = Pose(camera, "fail", "camera");

  const json& hands = Field(root, "hands", w);
  d.rightHand = Vector<3>(hands, "right", "hands");
  d.leftHand = Vector<3>(hands, "left", "hands");
  d.characters = Integer(root, "characters", w, 0, 16);

  const json& pin = Field(root, "pin", w);
  d.pinSweepSeconds = Positive(pin, "sweepSeconds", "pin");
  d.pinGoodFrom = Number(pin, "goodFrom", "pin");
  d.pinGoodTo = Number(pin, "goodTo", "pin");
  if (!(0 < d.pinGoodFrom && d.pinGoodFrom < d.pinGoodTo && d.pinGoodTo < 1)) {
    throw DataError("pin.goodFrom and pin.goodTo must satisfy 0 < goodFrom < goodTo < 1");
  }
  d.defaultColor = Colour(root, "defaultColor", w);
  d.warningColor = Colour(root, "warningColor", w);

  const json& biscuits = List(root, "biscuits", w);
  for (size_t i = 0; i < biscuits.size(); ++i) {
    const json& b = biscuits[i];
    const std::string at = "biscuits[" + std::to_string(i) + "]";
    DalgonaSceneData::Biscuit biscuit;
    biscuit.type = Integer(b, "type", at, 0, 3);
    biscuit.name = Field(b, "name", at).is_string() ? Field(b, "name", at).get<std::string>() : "";
    const json& points = List(b, "points", at);
    for (size_t p = 0; p < points.size(); ++p) {
      const glm::vec3 point = Vector<3>(points[p], at + ".points[" + std::to_string(p) + "]");
      // A point the needle cannot reach safely would make the biscuit impossible to finish.
      if (std::abs(point.x) > DalgonaSceneData::kNeedleRange || std::abs(point.y) > DalgonaSceneData::kNeedleRange ||
          glm::length(glm::vec2(point)) >= d.maxNeedleMoveRadius) {
        throw DataError(at + ".points[" + std::to_string(p) + "] lies beyond the needle's reach");
      }
      biscuit.points.push_back(point);
    }
    const json& pieces = List(b, "pieces", at);
    for (size_t p = 0; p < pieces.size(); ++p) {
      const std::string pa = at + ".pieces[" + std::to_string(p) + "]";
      DalgonaSceneData::Piece piece;
      piece.position = Vector<3>(pieces[p], "position", pa);
      piece.size = Vector<3>(pieces[p], "size", pa);
      piece.rightHand = Pose(pieces[p], "rightHand", pa);
      piece.leftHand = Pose(pieces[p], "leftHand", pa);
      const json& right = Field(pieces[p], "rightHandCrack", pa);
      if (!right.is_boolean()) throw DataError(pa + ".rightHandCrack must be true or false");
      piece.rightHandCrack = right.get<bool>();
      biscuit.pieces.push_back(piece);
    }
    biscuit.penStart = Vector<3>(b, "penStart", at);
    biscuit.cameraCut = Vector<3>(b, "cameraCut", at);
    biscuit.outline = Pose(b, "outline", at);
    biscuit.colour = Colour(b, "colour", at);
    d.biscuits.push_back(std::move(biscuit));
  }
  return d;
}

}  // namespace

std::optional<DalgonaSceneData> DalgonaSceneData::Parse(const std::string& text) {
  try {
    return Read(json::parse(text));
  } catch (const json::exception& e) {
    Utils::VornLogger::LogError(std::string("Dalgona data is not valid JSON: ") + e.what());
  } catch (const DataError& e) {
    Utils::VornLogger::LogError(std::string("Dalgona data: ") + e.what());
  }
  return std::nullopt;
}

std::optional<DalgonaSceneData> DalgonaSceneData::Load() {
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Dalgona data file is missing: ") + kResource);
    return std::nullopt;
  }
  return Parse(*text);
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
