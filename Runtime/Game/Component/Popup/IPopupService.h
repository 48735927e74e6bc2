#pragma once
// The popup service: one visible popup per popup level, further show requests of a level waiting in
// that level's queue, first in first out.

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Popup/PopupScene.h"
#include "Runtime/Game/Context/GameContext.h"
#include "Runtime/Game/ICommand.h"

namespace Vorn::Game::Component::Popup {

class Popup;

/// A registered popup and its level.
using PopupEntry = std::pair<Platform::Ref<Popup>, int>;
using PopupMap = std::map<Context::GameContext, PopupEntry>;
using CommandQueue = std::deque<std::shared_ptr<ICommand>>;
using CommandQueues = std::vector<CommandQueue>;
using ScenePopupMap = std::map<Context::GameContext, PopupScene>;

class IPopupService {
 public:
  virtual ~IPopupService() = default;

  /// Queues the command at its level and runs that level's next command when the level is free.
  virtual void EnqueueCommand(std::shared_ptr<ICommand> command) = 0;
  /// Runs the next command of the level without touching its visible flag.
  virtual void OnPopupClosed(int level) = 0;
  /// Shows a registered popup at a level and puts its context on the stack.
  virtual void ShowPopup(Context::GameContext popupType, int level) = 0;
  /// Hides a registered popup, pops the top context and runs the level's next command.
  virtual void HidePopup(Context::GameContext popupType, int level) = 0;

  /// Per popup level: true while a popup of that level is shown.
  virtual std::vector<bool>& IsPopupVisible() = 0;
  virtual PopupMap& Popups() = 0;
  virtual void SetPopups(PopupMap popups) = 0;
  virtual CommandQueues& CommandQueueLeveled() = 0;
  virtual void SetCommandQueueLeveled(CommandQueues queues) = 0;
  /// The scene popups asked for and not hidden since.
  virtual ScenePopupMap& ScenePopups() = 0;
  virtual void SetScenePopups(ScenePopupMap scenePopups) = 0;
};

}  // namespace Vorn::Game::Component::Popup
