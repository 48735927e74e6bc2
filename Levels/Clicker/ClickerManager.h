#pragma once
// The clicker level's count: every banana click adds one to the score, which only grows.

#include <map>
#include <memory>

#include "Levels/Clicker/Banana.h"
#include "Levels/Clicker/Bananas.h"
#include "Levels/Clicker/IClickerManager.h"
#include "Levels/Clicker/IClickerUIManager.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Banana {

class ClickerManager : public IClickerManager {
 public:
  ClickerManager(std::shared_ptr<IClickerUIManager> uiManager, Bananas bananas);

  /// Adds every banana's scene object to banaDict with its Banana, then logs "set dict".
  void SetDictonary() override;
  /// Logs "banana clicked ara şey"; the banana on `bananaObj` logs its line, the score grows by one and
  /// the screen is told. A click on an object that holds no known banana counts nothing (error line).
  void BananaClicked(Platform::SceneObject* bananaObj) override;

  int Score() const { return score; }
  /// Number of bananas in banaDict.
  size_t DictionarySize() const { return banaDict.size(); }

 private:
  std::shared_ptr<IClickerUIManager> clickerUIManager;
  Bananas bananas;
  std::map<const Platform::SceneObject*, Platform::Ref<Banana>> banaDict;
  int score = 0;
};

}  // namespace Vorn::Game::Levels::Banana
