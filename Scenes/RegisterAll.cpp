#include "Platform/Scene/SceneManager.h"
#include "Levels/Duck/DuckScene.h"
#include "Levels/Glass/GlassScene.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/RedGreen/RedGreenScene.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {

void RegisterAll() {
  Platform::SceneManager::Register(FirstScene, BuildFirstScene);
  Platform::SceneManager::Register(GameScene, BuildGameScene);
  Game::Levels::RedGreenLight::RegisterRedGreenScene();
  Game::Levels::Glass::RegisterGlassScene();
  Game::Levels::Ponpon::RegisterPonponScene();
  Game::Levels::Duck::RegisterDuckScene();
}

}  // namespace Vorn::Scenes
