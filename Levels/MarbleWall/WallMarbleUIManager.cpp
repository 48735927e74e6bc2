/*
 * Drives the marble wall's icons, panels, text fade and camera shake. `marbleCounter` is the state
 * kept between calls: it is both the number of marbles used and the index of the next icon to
 * hide.
 */
#include "Levels/MarbleWall/WallMarbleUIManager.h"

#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"

namespace Vorn::Game::Levels::MarbleWall {

using Common::Show;

void WallMarbleUIManager::ShakeCam() {
  if (Platform::Transform* camera = cam.get()) {
    Bag().Add(Platform::Tweening::ShakePosition(camera, kShakeTime, 1.0f, 10, 90, true));
  }
}

void WallMarbleUIManager::SetTutorial(bool shown) { Show(tutorial, shown); }
void WallMarbleUIManager::SetInfo(bool shown) { Show(info, shown); }
void WallMarbleUIManager::SetHealthPanel(bool shown) { Show(health, shown); }

void WallMarbleUIManager::UseMarble() {
  // With three icons the counter goes 0, 1, 2 and stops at 3, so a further call returns here and
  // cannot index past the end.
  if (marbleCounter >= static_cast<int>(marbleLives.size())) return;
  Show(marbleLives[static_cast<size_t>(marbleCounter)], false);
  ++marbleCounter;
}

void WallMarbleUIManager::ShowHitWallText() {
  if (Platform::Animator* text = hitWall.get()) text->CrossFade(hitWallHashString, kTextFade);
}

}  // namespace Vorn::Game::Levels::MarbleWall
