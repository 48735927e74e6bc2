/*
 * Turns button presses into jumps along a bridge of paired tiles. Init builds the rows, then
 * subscribes and binds the buttons. A press hands one tile of the current row to the player and
 * closes playerCanJump until PLAYER_CAN_JUMP arrives, which the player publishes on a good
 * landing. The row index moves on at take-off, so it names the next row to jump to.
 */
#include "Levels/Glass/GlassPlatformController.h"

#include <string>

#include "Levels/Glass/GlassLevelEvents.h"
#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
using Extensions::ButtonExtensions;
using Utils::VornLogger;

GlassPlatformController::GlassPlatformController()
    : firstTouch({GlassLevelEvents::START_TIMER, GlassLevelEvents::PLAYER_STARTED}) {}

void GlassPlatformController::Init() {
  TakeGlasses();
  // The flag prevents a second subscription if Init runs again. Subscribing before the publish
  // below lets this object's own handler receive it.
  if (!subscribed) {
    subscribed = true;
    VornBus::Subscribe(GlassLevelEvents::PLAYER_CAN_JUMP, this, &GlassPlatformController::PlayerCanJump);
  }
  VornBus::Publish(GlassLevelEvents::PLAYER_CAN_JUMP);
  GlassLevelView* view = levelView.get();
  if (!view) {
    VornLogger::LogError("GlassPlatformController: no level view set, the jump buttons are not bound");
    return;
  }
  if (auto* left = view->leftButton.get()) {
    disposables.Add(ButtonExtensions::AddObservableClickEvent(left, [this] { OnLeftJumpClicked(); }));
  }
  if (auto* right = view->rightButton.get()) {
    disposables.Add(ButtonExtensions::AddObservableClickEvent(right, [this] { OnRightJumpClicked(); }));
  }
}

void GlassPlatformController::TakeGlasses() {
  // Cleared ahead of the early return, so with no data RowCount() is 0 and JumpToRowSide ignores
  // each press.
  glassPlatforms.clear();
  const GlassLevelDataSO* data = levelView ? levelView->GetCurrentLevelData() : nullptr;
  if (!data) {
    VornLogger::LogError("GlassPlatformController: no bridge data, the bridge has no rows");
    return;
  }
  const std::vector<GlassPlatform*> tiles = sceneObject()->GetAllInChildren<GlassPlatform>();
  if (tiles.size() % 2 != 0) {
    VornLogger::LogError("GlassPlatformController: " + std::to_string(tiles.size()) +
                         " tiles is not a whole number of rows; the last tile is left out");
  }
  // Integer division drops an odd tile: 5 tiles give 2 rows, and if the data holds only 1 row,
  // just tiles 0 and 1 are set up.
  std::size_t rows = tiles.size() / 2;
  if (data->glassLevelDatas.size() < rows) {
    VornLogger::LogError("GlassPlatformController: the bridge data has " + std::to_string(data->glassLevelDatas.size()) +
                         " rows for " + std::to_string(rows) + " rows of tiles; the bridge is cut short");
    rows = data->glassLevelDatas.size();
  }
  // Pairing relies on the tiles coming row by row, left before right, as the scene creates them:
  // tiles 4 and 5 become row 2.
  for (std::size_t i = 0; i < rows * 2; i += 2) {
    const GlassLevelData& row = data->glassLevelDatas[i / 2];
    AssignGlassPlatform(tiles[i], static_cast<int>(i), row.leftGlass);
    AssignGlassPlatform(tiles[i + 1], static_cast<int>(i + 1), row.rightGlass);
    AssignRows(static_cast<int>(i / 2), tiles[i], tiles[i + 1]);
  }
}

void GlassPlatformController::AssignGlassPlatform(GlassPlatform* tile, int i, bool holds) {
  // Init comes first because it takes the renderer that the glow writes to.
  tile->Init(i, holds);
  if (holds) tile->GlowTile();
}

void GlassPlatformController::AssignRows(int rowID, GlassPlatform* left, GlassPlatform* right) {
  if (rowID >= static_cast<int>(glassPlatforms.size())) glassPlatforms.resize(rowID + 1);
  glassPlatforms[rowID] = GlassPlatformRows{left, right};
}

void GlassPlatformController::OnLeftJumpClicked() { JumpToRowSide(true); }

void GlassPlatformController::OnRightJumpClicked() { JumpToRowSide(false); }

void GlassPlatformController::JumpToRowSide(bool left) {
  // The range check keeps the lookup inside the vector: with 3 rows the index is 3 after the last
  // jump, and presses are ignored even if that landing reopens playerCanJump.
  if (!playerCanJump || currentPlatformRowID >= RowCount()) return;
  const GlassPlatformRows& row = glassPlatforms[currentPlatformRowID];
  JumpPlayerToRow(left ? row.leftPlatform.get() : row.rightPlatform.get());
}

void GlassPlatformController::JumpPlayerToRow(GlassPlatform* tile) {
  // The start topics go out before the player moves, so the clock does not wait for the landing.
  CheckFirstTouch();
  if (auto* player = playerController.get()) player->PlayerJump(tile);
  playerCanJump = false;
  currentPlatformRowID++;
}

void GlassPlatformController::CheckFirstTouch() { firstTouch.CheckFirstTouch(); }

void GlassPlatformController::PlayerCanJump() { playerCanJump = true; }

void GlassPlatformController::Dispose() {
  if (subscribed) {
    subscribed = false;
    VornBus::Unsubscribe(GlassLevelEvents::PLAYER_CAN_JUMP, this, &GlassPlatformController::PlayerCanJump);
  }
  disposables.Clear();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Glass
