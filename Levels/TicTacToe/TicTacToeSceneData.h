#pragma once
// The values the tic-tac-toe scene is built from (cameras, cells, hands, clips, menu, colours), read
// from "Levels/TicTacToe.json" and checked before anything is built from them.

#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::ZQ::XOX {

struct TicTacToeHandData {
  glm::vec3 idle{0};     // rest position
  int handID = 0;
  float clipSeconds = 1;  // length of the drawing clips
  glm::vec3 firstPos{0};  // the closing stroke (the opponent's; the player's is worked out from the line)
  glm::vec3 lastPos{0};
  glm::vec4 colour{1};
};

struct TicTacToeSceneData {
  glm::vec3 menuCameraPosition{0};
  glm::vec3 menuCameraEuler{0};
  glm::vec3 boardCameraPosition{0};
  glm::vec3 boardCameraEuler{0};
  glm::vec3 boardPosition{0};
  glm::vec3 boardScale{1};
  glm::vec4 boardColour{1};
  std::array<glm::vec3, 9> cells{};  // row-major; row 0 is the far row
  glm::vec3 cellSize{1};
  glm::vec4 cellColour{1};
  TicTacToeHandData playerHand;
  TicTacToeHandData enemyHand;
  glm::vec2 oButtonPosition{0};  // anchored at the screen's centre
  glm::vec2 xButtonPosition{0};
  glm::vec2 buttonSize{0};
  std::string menuText;
  std::string hintText;
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kTicTacToeDataPath = "Levels/TicTacToe";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<TicTacToeSceneData> ParseTicTacToeSceneData(const std::string& text, std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<TicTacToeSceneData> LoadTicTacToeSceneData();

}  // namespace Vorn::Game::Levels::ZQ::XOX
