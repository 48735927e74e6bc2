// The bots of the game's levels, by level scene name.

#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/CarouselBot.h"
#include "Tools/Autoplay/DuckBot.h"
#include "Tools/Autoplay/FiveStonesBot.h"
#include "Tools/Autoplay/GlassBot.h"
#include "Tools/Autoplay/PonponBot.h"
#include "Tools/Autoplay/RedGreenBot.h"
#include "Tools/Autoplay/SampleBot.h"
#include "Tools/Autoplay/TicTacToeBot.h"

namespace Vorn::Autoplay {

void Autoplayer::AddAllBots() {
  AddBot("RedGreenLight", MakeBotFactory<RedGreenBot>());
  AddBot("GlassBridge", MakeBotFactory<GlassBot>());
  AddBot("PonponBounce", MakeBotFactory<PonponBot>());
  AddBot("DuckPond", MakeBotFactory<DuckBot>());
  AddBot("TicTacToe", MakeBotFactory<TicTacToeBot>());
  AddBot("Carousel", MakeBotFactory<CarouselBot>());
  AddBot("FiveStones", MakeBotFactory<FiveStonesBot>());
  AddBot("SampleLevel", MakeBotFactory<SampleBot>());
}

}  // namespace Vorn::Autoplay
