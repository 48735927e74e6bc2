#pragma once
// The bridge: takes the tiles below it, pairs them into rows as the level data says (which tile of
// each row holds), lights the holding ones as a hint, and sends the player one row further on each
// press of the left or right jump button.

#include <vector>

#include "Levels/Glass/GlassLevelData.h"
#include "Levels/Glass/GlassPlatformRows.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/FirstTouch.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Glass {

class GlassLevelView;
class GlassPlayerController;

class GlassPlatformController : public Common::LevelBehaviour {
 public:
  GlassPlatformController();

  Platform::Rx::CompositeDisposable disposables;  // the button bindings
  Platform::Ref<GlassLevelView> levelView;
  Platform::Ref<GlassPlayerController> playerController;
  std::vector<GlassPlatformRows> glassPlatforms;
  bool playerCanJump = true;
  int currentPlatformRowID = 0;  // the next row

  /// Builds the rows, lights the hint, listens for "may jump" and binds the jump buttons.
  void Init();
  /// Pairs the tiles below this object into rows (bad counts are logged and the rows cut short).
  void TakeGlasses();
  /// Initialises tile `i` and lights it when it holds.
  void AssignGlassPlatform(GlassPlatform* tile, int i, bool holds);
  void AssignRows(int rowID, GlassPlatform* left, GlassPlatform* right);
  void OnLeftJumpClicked();
  void OnRightJumpClicked();
  void JumpPlayerToRow(GlassPlatform* tile);
  /// The first jump starts the clock and ends the hint.
  void CheckFirstTouch();
  /// The player may jump again.
  void PlayerCanJump();
  /// Unsubscribes and releases the button bindings.
  void Dispose() override;

  bool IsPlayerCanJump() const { return playerCanJump; }
  int GetCurrentPlatformRowID() const { return currentPlatformRowID; }
  int RowCount() const { return static_cast<int>(glassPlatforms.size()); }
  bool IsFirstTouch() const { return firstTouch.IsFirstTouch(); }

 protected:
  void Start() override { Init(); }

 private:
  void JumpToRowSide(bool left);

  Common::FirstTouch firstTouch;  // publishes the start topics on the first jump
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass
