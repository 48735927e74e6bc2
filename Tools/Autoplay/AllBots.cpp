// The bots of the game's levels, by level scene name.

#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/BasketballBot.h"
#include "Tools/Autoplay/BeybladeBot.h"
#include "Tools/Autoplay/CarouselBot.h"
#include "Tools/Autoplay/CircleJumpBot.h"
#include "Tools/Autoplay/DalgonaBot.h"
#include "Tools/Autoplay/DuckBot.h"
#include "Tools/Autoplay/FiveStonesBot.h"
#include "Tools/Autoplay/FlippingEnvelopeBot.h"
#include "Tools/Autoplay/GlassBot.h"
#include "Tools/Autoplay/MarblePitBot.h"
#include "Tools/Autoplay/MarbleWallBot.h"
#include "Tools/Autoplay/PonponBot.h"
#include "Tools/Autoplay/RedGreenBot.h"
#include "Tools/Autoplay/RockBowlingBot.h"
#include "Tools/Autoplay/RockPaperScissorsBot.h"
#include "Tools/Autoplay/SampleBot.h"
#include "Tools/Autoplay/TicTacToeBot.h"
#include "Tools/Autoplay/TugOfWarBot.h"

namespace Vorn::Autoplay {

// Builds the list afresh on each call and hands it over by value, so a caller may take the
// factories out of it. Each name must match the loaded scene's name exactly, because OnLevelScene
// looks it up by that string: a wrong letter leaves the level without a bot. A vector keeps the
// entries in the order written here, which a map would sort by name.
std::vector<std::pair<std::string, BotFactory>> Autoplayer::AllBots() {
  return {
      {"RedGreenLight", MakeBotFactory<RedGreenBot>()},
      {"GlassBridge", MakeBotFactory<GlassBot>()},
      {"PonponBounce", MakeBotFactory<PonponBot>()},
      {"DuckPond", MakeBotFactory<DuckBot>()},
      {"Dalgona", MakeBotFactory<DalgonaBot>()},
      {"TugOfWar", MakeBotFactory<TugOfWarBot>()},
      {"MarblePit", MakeBotFactory<MarblePitBot>()},
      {"TicTacToe", MakeBotFactory<TicTacToeBot>()},
      {"Basketball", MakeBotFactory<BasketballBot>()},
      {"Carousel", MakeBotFactory<CarouselBot>()},
      {"FiveStones", MakeBotFactory<FiveStonesBot>()},
      {"Beyblade", MakeBotFactory<BeybladeBot>()},
      {"CircleJump", MakeBotFactory<CircleJumpBot>()},
      {"RockBowling", MakeBotFactory<RockBowlingBot>()},
      {"MarbleWall", MakeBotFactory<MarbleWallBot>()},
      {"RockPaperScissors", MakeBotFactory<RockPaperScissorsBot>()},
      {"FlippingEnvelope", MakeBotFactory<FlippingEnvelopeBot>()},
      {"SampleLevel", MakeBotFactory<SampleBot>()},
  };
}

// The temporary list lives until the loop ends and its entries are bound by non-const reference,
// so the factories can be moved out rather than copied. AddBot overwrites, so a bot set earlier
// for one of these scenes is replaced.
void Autoplayer::AddAllBots() {
  for (auto& [scene, factory] : AllBots()) AddBot(scene, std::move(factory));
}

}  // namespace Vorn::Autoplay
