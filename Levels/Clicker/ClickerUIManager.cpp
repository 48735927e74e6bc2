/*
 * Both calls only write a log line; the score passed in is ignored and the view is left untouched.
 */
#include "Levels/Clicker/ClickerUIManager.h"

#include "Levels/Clicker/ClickerLog.h"

namespace Vorn::Game::Levels::Banana {

void ClickerUIManager::SetScore(int /*score*/) { ClickerLog("set score"); }

void ClickerUIManager::ShowPlus() { ClickerLog("show plus"); }

}  // namespace Vorn::Game::Levels::Banana
