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

void Autoplayer::AddAllBots() {
  AddBot("RedGreenLight", MakeBotFactory<RedGreenBot>());
  AddBot("GlassBridge", MakeBotFactory<GlassBot>());
  AddBot("PonponBounce", MakeBotFactory<PonponBot>());
  AddBot("DuckPond", MakeBotFactory<DuckBot>());
  AddBot("Dalgona", MakeBotFactory<DalgonaBot>());
  AddBot("TugOfWar", MakeBotFactory<TugOfWarBot>());
  AddBot("MarblePit", MakeBotFactory<MarblePitBot>());
  AddBot("TicTacToe", MakeBotFactory<TicTacToeBot>());
  AddBot("Basketball", MakeBotFactory<BasketballBot>());
  AddBot("Carousel", MakeBotFactory<CarouselBot>());
  AddBot("FiveStones", MakeBotFactory<FiveStonesBot>());
  AddBot("Beyblade", MakeBotFactory<BeybladeBot>());
  AddBot("CircleJump", MakeBotFactory<CircleJumpBot>());
  AddBot("RockBowling", MakeBotFactory<RockBowlingBot>());
  AddBot("MarbleWall", MakeBotFactory<MarbleWallBot>());
  AddBot("RockPaperScissors", MakeBotFactory<RockPaperScissorsBot>());
  AddBot("FlippingEnvelope", MakeBotFactory<FlippingEnvelopeBot>());
  AddBot("SampleLevel", MakeBotFactory<SampleBot>());
}

}  // namespace Vorn::Autoplay
