#pragma once
// The game scene's popup service: registered popups by type, one queue and one visible flag per popup
// level, and the scene popups asked for and not yet hidden.

#include "Runtime/Game/Component/Popup/IPopupService.h"

namespace Vorn::Game::Component::Popup {

class PopupService : public IPopupService {
 public:
  PopupService() = default;

  void EnqueueCommand(std::shared_ptr<ICommand> command) override;
  void OnPopupClosed(int level) override;
  void ShowPopup(Context::GameContext popupType, int level) override;
  void HidePopup(Context::GameContext popupType, int level) override;

  std::vector<bool>& IsPopupVisible() override { return _isPopupVisible; }
  PopupMap& Popups() override { return _popups; }
  void SetPopups(PopupMap popups) override { _popups = std::move(popups); }
  CommandQueues& CommandQueueLeveled() override { return _commandQueueLeveled; }
  void SetCommandQueueLeveled(CommandQueues queues) override { _commandQueueLeveled = std::move(queues); }
  ScenePopupMap& ScenePopups() override { return _scenePopups; }
  void SetScenePopups(ScenePopupMap scenePopups) override { _scenePopups = std::move(scenePopups); }

 private:
  /// True when both per-level lists hold `level`; otherwise logs and returns false.
  bool IsKnownLevel(int level) const;
  void RunNextCommand(int level);

  CommandQueues _commandQueueLeveled;
  std::vector<bool> _isPopupVisible;
  PopupMap _popups;
  ScenePopupMap _scenePopups;
};

}  // namespace Vorn::Game::Component::Popup
