// The bots of the game's levels, by level scene name.

#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/DuckBot.h"
#include "Tools/Autoplay/GlassBot.h"

namespace Vorn::Autoplay {

void Autoplayer::AddAllBots() {
  AddBot("GlassBridge", MakeBotFactory<GlassBot>());
  AddBot("DuckPond", MakeBotFactory<DuckBot>());
}

}  // namespace Vorn::Autoplay
