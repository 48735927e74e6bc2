/*
 * Keeps at most one popup visible per level and lets further shows wait as commands. A command
 * reaches the screen through RunNextCommand, whose Execute calls back into ShowPopup, and
 * HidePopup frees the level and starts the next one. The visible flags and queues are indexed by
 * level and must already cover it, which the presenter sees to when a popup registers.
 */
#include "Runtime/Game/Component/Popup/PopupService.h"

#include <cstddef>
#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Popup/PopupTypeName.h"
#include "Runtime/Game/Component/Popup/ShowPopupCommand.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Popup {

using Context::GameContext;
using Utils::VornLogger;

namespace {

void WarnNotRegistered(GameContext popupType) {
  VornLogger::LogWarning("Popup of type " + PopupTypeName(popupType) + " is not registered.");
}

}  // namespace

bool PopupService::IsKnownLevel(int level) const {
  if (level >= 0 && static_cast<std::size_t>(level) < _commandQueueLeveled.size() &&
      static_cast<std::size_t>(level) < _isPopupVisible.size()) {
    return true;
  }
  VornLogger::LogError("Popup level " + std::to_string(level) + " is not a registered popup level.");
  return false;
}

void PopupService::EnqueueCommand(std::shared_ptr<ICommand> command) {
  if (!command) return;
  const int level = command->Level();
  if (!IsKnownLevel(level)) return;
  _commandQueueLeveled[level].push_back(std::move(command));
  // On a busy level the command just waits; HidePopup runs it later.
  if (!_isPopupVisible[level]) RunNextCommand(level);
}

void PopupService::OnPopupClosed(int level) {
  if (!IsKnownLevel(level)) return;
  RunNextCommand(level);
}

void PopupService::RunNextCommand(int level) {
  CommandQueue& queue = _commandQueueLeveled[level];
  if (queue.empty()) return;
  // The command leaves the queue before it runs, because Execute leads to ShowPopup, which may
  // append to this same queue. The local pointer keeps it alive meanwhile.
  std::shared_ptr<ICommand> command = std::move(queue.front());
  queue.pop_front();
  command->Execute();
}

void PopupService::ShowPopup(GameContext popupType, int level) {
  auto found = _popups.find(popupType);
  if (found == _popups.end()) {
    WarnNotRegistered(popupType);
    return;
  }
  if (!IsKnownLevel(level)) return;
  if (_isPopupVisible[level]) {
    // Called directly on a busy level: the show waits for the level's current popup.
    VornLogger::LogWarning("Another popup is already visible. We will run your popup after current popup...");
    _commandQueueLeveled[level].push_back(std::make_shared<ShowPopupCommand>(popupType, this, level));
    return;
  }
  if (Popup* popup = found->second.first.get()) popup->sceneObject()->SetActive(true);
  Context::VornContext::CreateContext(popupType);
  _isPopupVisible[level] = true;
}

void PopupService::HidePopup(GameContext popupType, int level) {
  auto found = _popups.find(popupType);
  if (found == _popups.end()) {
    WarnNotRegistered(popupType);
    return;
  }
  if (!IsKnownLevel(level)) return;
  // Copied because the map entry may be erased before the popup is hidden.
  Platform::Ref<Popup> popup = found->second.first;
  auto scene = _scenePopups.find(popupType);
  if (scene != _scenePopups.end()) {
    // The name is copied before its entry is erased. Dropping the type from both maps makes the
    // next show request load the scene again instead of addressing the unloaded popup.
    const std::string sceneName = scene->second.sceneName;
    _popups.erase(found);
    _scenePopups.erase(scene);
    if (popup) popup->Hide(sceneName);
  } else if (popup) {
    popup->Hide("");
  }
  // The context is popped and the flag cleared before the next command runs. Otherwise the pop
  // would remove the next popup's context, or ShowPopup would find the level busy and queue the
  // request again.
  Context::VornContext::DestroyLastContext();
  _isPopupVisible[level] = false;
  RunNextCommand(level);
}

}  // namespace Vorn::Game::Component::Popup
