#include "Platform/Scene/SceneManager.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {

void RegisterAll() {
  Platform::SceneManager::Register(FirstScene, BuildFirstScene);
  Platform::SceneManager::Register(GameScene, BuildGameScene);
}

}  // namespace Vorn::Scenes
