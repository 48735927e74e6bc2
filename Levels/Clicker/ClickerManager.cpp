#include "Levels/Clicker/ClickerManager.h"

#include <string>
#include <utility>

#include "Levels/Clicker/ClickerLog.h"

namespace Vorn::Game::Levels::Banana {

ClickerManager::ClickerManager(std::shared_ptr<IClickerUIManager> uiManager, Bananas bananaList)
    : clickerUIManager(std::move(uiManager)), bananas(std::move(bananaList)) {}

void ClickerManager::SetDictonary() {
  for (const Platform::Ref<Banana>& banana : bananas) {
    if (!banana) continue;  // an empty slot of the list
    banaDict[banana->sceneObject()] = banana;
  }
  ClickerLog("set dict");
}

void ClickerManager::BananaClicked(Platform::SceneObject* bananaObj) {
  ClickerLog("banana clicked ara şey");
  const auto found = banaDict.find(bananaObj);
  Banana* banana = found == banaDict.end() ? nullptr : found->second.get();
  if (!banana) {
    // The object may be gone already (a click on a banana destroyed mid-play): it is not read.
    ClickerLog("no banana on the clicked object; the click is not counted");
    return;
  }
  banana->BananaClicked();
  score += 1;
  clickerUIManager->SetScore(score);
  clickerUIManager->ShowPlus();
}

}  // namespace Vorn::Game::Levels::Banana
