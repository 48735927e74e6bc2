/*
 * Fills the banana map that click lookups depend on, then hands the screen a zero score.
 */
#include "Levels/Clicker/ClickerInitializer.h"

#include "Levels/Clicker/ClickerLog.h"

namespace Vorn::Game::Levels::Banana {

void ClickerInitializer::Start() {
  clickerManager->SetDictonary();
  clickerUIManager->SetScore(0);
  ClickerLog("Clicker initializer");
  ClickerLog("");
}

}  // namespace Vorn::Game::Levels::Banana
