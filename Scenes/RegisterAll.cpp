#include "Platform/Scene/SceneManager.h"
#include "Levels/Carousel/CarouselScene.h"
#include "Levels/Clicker/ClickerLevelScene.h"
#include "Levels/Duck/DuckScene.h"
#include "Levels/FiveStones/FiveStonesScene.h"
#include "Levels/Glass/GlassScene.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/RedGreen/RedGreenScene.h"
#include "Levels/Sample/SampleLevelScene.h"
#include "Levels/TicTacToe/TicTacToeScene.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {

void RegisterAll() {
  Platform::SceneManager::Register(FirstScene, BuildFirstScene);
  Platform::SceneManager::Register(GameScene, BuildGameScene);
  Game::Levels::RedGreenLight::RegisterRedGreenScene();
  Game::Levels::Glass::RegisterGlassScene();
  Game::Levels::Ponpon::RegisterPonponScene();
  Game::Levels::Duck::RegisterDuckScene();
  Game::Levels::ZQ::XOX::RegisterTicTacToeScene();
  Game::Levels::Carousel::RegisterCarouselScene();
  Game::Levels::FStone::RegisterFiveStonesScene();
  Game::Levels::OstraSample::RegisterSampleLevelScene();
  Game::Levels::Banana::RegisterClickerLevelScene();
}

}  // namespace Vorn::Scenes
