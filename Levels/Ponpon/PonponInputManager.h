#pragma once
// Runs the player's controller every frame and its drag every physics step while the ponpon play is
// on; any end of the play stops all input.

#include "Levels/Ponpon/PonponEvents.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Runtime/Game/Levels/Common/ScopedInputManager.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponInputManager : public Common::ScopedInputManager<PonponPlayerController> {
 public:
  PonponInputManager() : ScopedInputManager(PonponEvents::LEVEL_COMPLETED) {}
};

}  // namespace Vorn::Game::Levels::Ponpon
