/*
 * Fills the scene loader with a builder for each scene the game can load by name. The first scene
 * and the game scene are registered here directly, while the purchase popups and the nineteen
 * levels go through a registration function of their own. It has to run before the first load by
 * name.
 */
#include "Platform/Scene/SceneLoader.h"
#include "Levels/Basketball/BasketballScene.h"
#include "Levels/Beyblade/BeybladeScene.h"
#include "Levels/Carousel/CarouselScene.h"
#include "Levels/CircleJump/CircleJumpScene.h"
#include "Levels/Clicker/ClickerLevelScene.h"
#include "Levels/Dalgona/DalgonaScene.h"
#include "Levels/Duck/DuckScene.h"
#include "Levels/FiveStones/FiveStonesScene.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeScene.h"
#include "Levels/Glass/GlassScene.h"
#include "Levels/MarblePit/MarblePitScene.h"
#include "Levels/MarbleWall/MarbleWallScene.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/RedGreen/RedGreenScene.h"
#include "Levels/RockBowling/RockBowlingScene.h"
#include "Levels/RockPaperScissors/RockPaperScissorsScene.h"
#include "Levels/Sample/SampleLevelScene.h"
#include "Levels/TicTacToe/TicTacToeScene.h"
#include "Levels/TugOfWar/TugOfWarScene.h"
#include "Scenes/PurchasePopupScenes.h"
#include "Scenes/SceneNames.h"

namespace Vorn::Scenes {

void RegisterAll() {
  // The two builders are handed over as functions and not called, so no scene is built at this
  // point.
  Platform::SceneLoader::Register(FirstScene, BuildFirstScene);
  Platform::SceneLoader::Register(GameScene, BuildGameScene);
  RegisterPurchasePopupScenes();
  // A new level needs its include above and its call in this list.
  Game::Levels::RedGreenLight::RegisterRedGreenScene();
  Game::Levels::Glass::RegisterGlassScene();
  Game::Levels::Ponpon::RegisterPonponScene();
  Game::Levels::Duck::RegisterDuckScene();
  Game::Levels::DalgonaChallange::RegisterDalgonaScene();
  Game::Levels::TugOfWar::RegisterTugOfWarScene();
  Game::Levels::MarblePit::RegisterMarblePitScene();
  Game::Levels::ZQ::XOX::RegisterTicTacToeScene();
  Game::Levels::ZQ::Basketball::RegisterBasketballScene();
  Game::Levels::Carousel::RegisterCarouselScene();
  Game::Levels::FStone::RegisterFiveStonesScene();
  Game::Levels::Beyblade::RegisterBeybladeScene();
  Game::Levels::ZQ::CircleJump::RegisterCircleJumpScene();
  Game::Levels::RockBowling::RegisterRockBowlingScene();
  Game::Levels::MarbleWall::RegisterMarbleWallScene();
  Game::Levels::RockPaper::RegisterRockPaperScissorsScene();
  Game::Levels::FlippingEnvelope::RegisterFlippingEnvelopeScene();
  Game::Levels::OstraSample::RegisterSampleLevelScene();
  Game::Levels::Banana::RegisterClickerLevelScene();
}

}  // namespace Vorn::Scenes
