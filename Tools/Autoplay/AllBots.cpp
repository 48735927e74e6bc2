// The bots of the game's levels, by level scene name.

#include "Tools/Autoplay/Autoplayer.h"

namespace Vorn::Autoplay {

void Autoplayer::AddAllBots() {}

}  // namespace Vorn::Autoplay
