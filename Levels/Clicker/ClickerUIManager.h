#pragma once
// The clicker level's screen: notes score changes and the "+1" in the log (the texts stay as set).

#include "Levels/Clicker/ClickerUIView.h"
#include "Levels/Clicker/IClickerUIManager.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Banana {

class ClickerUIManager : public IClickerUIManager {
 public:
  explicit ClickerUIManager(ClickerUIView* view) : clickerUIView(view) {}

  /// Logs "set score".
  void SetScore(int score) override;
  /// Logs "show plus".
  void ShowPlus() override;

 private:
  Platform::Ref<ClickerUIView> clickerUIView;
};

}  // namespace Vorn::Game::Levels::Banana
