#include "Levels/MarbleWall/WallMarbleUIManager.h"

#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Game::Levels::MarbleWall {
namespace {

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (Platform::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void WallMarbleUIManager::ShakeCam() {
  if (Platform::Transform* camera = cam.get()) {
    Bag().Add(Platform::Tweening::DOShakePosition(camera, kShakeTime, 1.0f, 10, 90, true));
  }
}

void WallMarbleUIManager::SetTutorial(bool shown) { Show(tutorial, shown); }
void WallMarbleUIManager::SetInfo(bool shown) { Show(info, shown); }
void WallMarbleUIManager::SetHealthPanel(bool shown) { Show(health, shown); }

void WallMarbleUIManager::UseMarble() {
  if (marbleCounter >= static_cast<int>(marbleLives.size())) return;
  Show(marbleLives[static_cast<size_t>(marbleCounter)], false);
  ++marbleCounter;
}

void WallMarbleUIManager::ShowHitWallText() {
  if (Platform::Animator* text = hitWall.get()) text->CrossFade(hitWallHashString, kTextFade);
}

}  // namespace Vorn::Game::Levels::MarbleWall
