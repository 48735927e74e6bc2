/*
 * Turns the level's data text into a TicTacToeSceneData. Both entry points hand the same Read
 * function to the shared level-data helpers, one with text from its caller and the other with just
 * the resource path. Read fills the struct section by section and uses Hand for the two hands,
 * whose fields have the same layout.
 */
#include "Levels/TicTacToe/TicTacToeSceneData.h"

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Levels::ZQ::XOX {
namespace {

using Common::DataField;

TicTacToeHandData Hand(const DataField& hand) {
  TicTacToeHandData data;
  data.idle = hand["idle"].Vector<3>();
  data.handID = hand["handID"].Int();
  data.clipSeconds = hand["clipSeconds"].Float(0.001f, 60.0f);
  // The stroke points are optional and stay at zero when absent; XOX_Hand::MakePlayerWin
  // overwrites the player's.
  if (hand.Has("firstPos")) data.firstPos = hand["firstPos"].Vector<3>();
  if (hand.Has("lastPos")) data.lastPos = hand["lastPos"].Vector<3>();
  data.colour = hand["colour"].Colour();
  return data;
}

TicTacToeSceneData Read(const DataField& root) {
  TicTacToeSceneData data;
  const DataField cameras = root["cameras"];
  data.menuCameraPosition = cameras["menuPosition"].Vector<3>();
  data.menuCameraEuler = cameras["menuEuler"].Vector<3>();
  data.boardCameraPosition = cameras["boardPosition"].Vector<3>();
  data.boardCameraEuler = cameras["boardEuler"].Vector<3>();

  const DataField board = root["board"];
  data.boardPosition = board["position"].Vector<3>();
  data.boardScale = board["scale"].Vector<3>(0.001f);
  data.boardColour = board["colour"].Colour();
  data.cellSize = board["cellSize"].Vector<3>(0.001f);
  data.cellColour = board["cellColour"].Colour();
  // Exactly nine cell positions, row by row.
  const std::vector<DataField> cells = board["cells"].List(data.cells.size(), data.cells.size());
  // The scene builder uses the index as the cell's nodeNumber, so order matters: cells[5] is the
  // last cell of the middle row.
  for (size_t i = 0; i < data.cells.size(); ++i) data.cells[i] = cells[i].Vector<3>();

  data.playerHand = Hand(root["playerHand"]);
  data.enemyHand = Hand(root["enemyHand"]);
  // The id travels in the clip's end event, and XOX_Hand::ProcessEnd compares it with its own
  // before passing the turn. With equal ids that check could not tell the hands apart.
  if (data.playerHand.handID == data.enemyHand.handID) {
    root["enemyHand"]["handID"].Fail("must differ from playerHand's");
  }

  const DataField ui = root["ui"];
  data.oButtonPosition = ui["oButtonPosition"].Vector<2>();
  data.xButtonPosition = ui["xButtonPosition"].Vector<2>();
  data.buttonSize = ui["buttonSize"].Vector<2>(0.001f);
  data.menuText = ui["menuText"].Text(true);
  data.hintText = ui["hintText"].Text(true);
  return data;
}

}  // namespace

std::optional<TicTacToeSceneData> ParseTicTacToeSceneData(const std::string& text, std::string& error) {
  return Common::ParseLevelData<TicTacToeSceneData>(kTicTacToeDataPath, text, Read, error);
}

std::optional<TicTacToeSceneData> LoadTicTacToeSceneData() {
  return Common::LoadLevelData<TicTacToeSceneData>(kTicTacToeDataPath, Read);
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
