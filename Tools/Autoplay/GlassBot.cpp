/*
 * Chooses a side of the glass bridge for each jump and taps the matching button. FrameStep acts
 * only when the pointer queue is empty and both bridge and player accept a jump, then reads the
 * current row's tiles through PickLeft and RowHasBreakingTile. `waiting` ends all further input
 * once a losing run has to rely on the clock.
 */
#include "Tools/Autoplay/GlassBot.h"

#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlatformController.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::Glass::GlassLevelView;
using Game::Levels::Glass::GlassPlatform;
using Game::Levels::Glass::GlassPlatformController;
using Game::Levels::Glass::GlassPlayerController;

// The side of `row` to take: true for left.
bool PickLeft(const GlassPlatformController& bridge, int row, bool wantHolding) {
  // A missing left tile counts as not holding, so a search for the holding side then answers
  // right.
  const GlassPlatform* left = bridge.glassPlatforms[row].leftPlatform.get();
  const bool leftHolds = left && left->IsGlassCorrect();
  return wantHolding ? leftHolds : !leftHolds;
}

bool RowHasBreakingTile(const GlassPlatformController& bridge, int row) {
  const auto& tiles = bridge.glassPlatforms[row];
  for (const GlassPlatform* tile : {tiles.leftPlatform.get(), tiles.rightPlatform.get()}) {
    if (tile && !tile->IsGlassCorrect()) return true;
  }
  return false;
}

}  // namespace

GlassBot::GlassBot(bool winPlay) : win(winPlay) {}

void GlassBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;  // the last tap is still being delivered
  auto* bridge = Platform::SceneLoader::FindFirst<GlassPlatformController>();
  auto* player = Platform::SceneLoader::FindFirst<GlassPlayerController>();
  auto* view = Platform::SceneLoader::FindFirst<GlassLevelView>();
  if (!bridge || !player || !view || waiting) return;
  const int row = bridge->GetCurrentPlatformRowID();
  // The row count is checked first because the row indexes `glassPlatforms` below, and past the
  // last row there is no entry.
  if (row >= bridge->RowCount() || !bridge->IsPlayerCanJump() || !player->CanPlayerJump()) return;

  bool left = PickLeft(*bridge, row, true);
  if (!win) {
    bool breakingAhead = false;
    // Only rows from the current one onwards count. If the first breaking tile is two rows ahead,
    // the bot takes holding tiles until it stands before that row.
    for (int r = row; r < bridge->RowCount(); ++r) breakingAhead = breakingAhead || RowHasBreakingTile(*bridge, r);
    if (!breakingAhead) {
      // Nothing to break through: start the clock with one jump and let it run out.
      if (!bridge->IsFirstTouch()) {
        waiting = true;
        return;
      }
    } else if (RowHasBreakingTile(*bridge, row)) {
      // The row is known to have a breaking tile, so if the left one holds, the right one is it.
      left = PickLeft(*bridge, row, false);
    }
  }
  Platform::UI::Button* button = left ? view->leftButton.get() : view->rightButton.get();
  if (!button) return;
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button));
  ++taps;
}

}  // namespace Vorn::Autoplay
