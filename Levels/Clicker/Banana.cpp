/*
 * A click on the banana does nothing but write one log line.
 */
#include "Levels/Clicker/Banana.h"

#include "Levels/Clicker/ClickerLog.h"

namespace Vorn::Game::Levels::Banana {

void Banana::BananaClicked() { ClickerLog("Banana clicked "); }

}  // namespace Vorn::Game::Levels::Banana
