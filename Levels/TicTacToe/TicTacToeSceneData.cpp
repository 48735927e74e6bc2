#include "Levels/TicTacToe/TicTacToeSceneData.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::XOX {
namespace {

using nlohmann::json;

// A fault in the data, with the path of the value at fault.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const json& Field(const json& object, const std::string& key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw DataError(where + "." + key + " is missing");
  return object.at(key);
}

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) throw DataError(where + " must be a number");
  const float number = value.get<float>();
  if (!std::isfinite(number)) throw DataError(where + " must be finite");
  return number;
}

template <int N>
glm::vec<N, float> Vector(const json& object, const std::string& key, const std::string& where) {
  const json& value = Field(object, key, where);
  const std::string path = where + "." + key;
  if (!value.is_array() || value.size() != N) {
    throw DataError(path + " must be a list of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = Number(value[i], path + "[" + std::to_string(i) + "]");
  return v;
}

glm::vec3 Size(const json& object, const std::string& key, const std::string& where) {
  const glm::vec3 v = Vector<3>(object, key, where);
  if (v.x <= 0 || v.y <= 0 || v.z <= 0) throw DataError(where + "." + key + " must be above 0 on every axis");
  return v;
}

glm::vec4 Colour(const json& object, const std::string& key, const std::string& where) {
  const glm::vec4 c = Vector<4>(object, key, where);
  for (int i = 0; i < 4; ++i) {
    if (c[i] < 0 || c[i] > 1) throw DataError(where + "." + key + " channels must lie in 0..1");
  }
  return c;
}

std::string Text(const json& object, const std::string& key, const std::string& where) {
  const json& value = Field(object, key, where);
  if (!value.is_string()) throw DataError(where + "." + key + " must be a text");
  return value.get<std::string>();
}

TicTacToeHandData Hand(const json& root, const std::string& key) {
  const json& hand = Field(root, key, "data");
  TicTacToeHandData data;
  data.idle = Vector<3>(hand, "idle", key);
  const json& id = Field(hand, "handID", key);
  if (!id.is_number_integer()) throw DataError(key + ".handID must be a whole number");
  data.handID = id.get<int>();
  data.clipSeconds = Number(Field(hand, "clipSeconds", key), key + ".clipSeconds");
  if (data.clipSeconds <= 0) throw DataError(key + ".clipSeconds must be above 0");
  if (hand.contains("firstPos")) data.firstPos = Vector<3>(hand, "firstPos", key);
  if (hand.contains("lastPos")) data.lastPos = Vector<3>(hand, "lastPos", key);
  data.colour = Colour(hand, "colour", key);
  return data;
}

TicTacToeSceneData Read(const json& root) {
  TicTacToeSceneData data;
  const json& cameras = Field(root, "cameras", "data");
  data.menuCameraPosition = Vector<3>(cameras, "menuPosition", "cameras");
  data.menuCameraEuler = Vector<3>(cameras, "menuEuler", "cameras");
  data.boardCameraPosition = Vector<3>(cameras, "boardPosition", "cameras");
  data.boardCameraEuler = Vector<3>(cameras, "boardEuler", "cameras");

  const json& board = Field(root, "board", "data");
  data.boardPosition = Vector<3>(board, "position", "board");
  data.boardScale = Size(board, "scale", "board");
  data.boardColour = Colour(board, "colour", "board");
  data.cellSize = Size(board, "cellSize", "board");
  data.cellColour = Colour(board, "cellColour", "board");
  const json& cells = Field(board, "cells", "board");
  if (!cells.is_array() || cells.size() != data.cells.size()) {
    throw DataError("board.cells must list exactly 9 cell positions, row by row");
  }
  for (size_t i = 0; i < data.cells.size(); ++i) {
    const json holder = {{"cell", cells[i]}};
    data.cells[i] = Vector<3>(holder, "cell", "board.cells[" + std::to_string(i) + "]");
  }

  data.playerHand = Hand(root, "playerHand");
  data.enemyHand = Hand(root, "enemyHand");
  if (data.playerHand.handID == data.enemyHand.handID) throw DataError("the two hands need different handIDs");

  const json& ui = Field(root, "ui", "data");
  data.oButtonPosition = Vector<2>(ui, "oButtonPosition", "ui");
  data.xButtonPosition = Vector<2>(ui, "xButtonPosition", "ui");
  data.buttonSize = Vector<2>(ui, "buttonSize", "ui");
  if (data.buttonSize.x <= 0 || data.buttonSize.y <= 0) throw DataError("ui.buttonSize must be above 0");
  data.menuText = Text(ui, "menuText", "ui");
  data.hintText = Text(ui, "hintText", "ui");
  return data;
}

}  // namespace

std::optional<TicTacToeSceneData> ParseTicTacToeSceneData(const std::string& text, std::string& error) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return Read(root);
  } catch (const DataError& fault) {
    error = fault.what();
  } catch (const json::exception& fault) {
    error = fault.what();
  }
  return std::nullopt;
}

std::optional<TicTacToeSceneData> LoadTicTacToeSceneData() {
  const std::optional<std::string> text = Platform::Resources::LoadText(kTicTacToeDataPath);
  if (!text) {
    Utils::VornLogger::LogError(std::string("Tic-tac-toe level: data file ") + kTicTacToeDataPath + " not found");
    return std::nullopt;
  }
  std::string error;
  std::optional<TicTacToeSceneData> data = ParseTicTacToeSceneData(*text, error);
  if (!data) Utils::VornLogger::LogError(std::string("Tic-tac-toe level: ") + kTicTacToeDataPath + ": " + error);
  return data;
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
