/*
 * Each text goes either straight to a toast or into _messageList, depending on _readyForNext.
 * Showing one closes that gate and starts the delay; the end of the delay opens it and feeds the
 * oldest waiting text back through ShowMessage.
 */
#include "Runtime/Game/Component/IGNotification/IGNotiManager.h"

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/IGNotification/IGNotiView.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Component::IGNotification {

using Events::IGEvents;
using Events::VornBus;

IGNotiManager::~IGNotiManager() {
  if (_subscribed) VornBus::Unsubscribe(IGEvents::SEND_INGAME_NOTI, this, &IGNotiManager::ShowMessage);
  // The pending callback holds this, so it must not outlive the manager.
  delayTask.Dispose();
}

void IGNotiManager::Initialize() {
  _subscribed = true;
  VornBus::Subscribe(IGEvents::SEND_INGAME_NOTI, this, &IGNotiManager::ShowMessage);
}

void IGNotiManager::ShowMessage(std::string text) {
  IGNotification::IGNotiView* view = _iGNotiView.get();
  if (!view || view->notifications.empty()) return;
  if (!_readyForNext) {
    _messageList.push_back(std::move(text));
    return;
  }

  _readyForNext = false;
  // The view can be replaced by one with fewer items: an index of 4 with three items starts again
  // at 0.
  if (_sira >= static_cast<int>(view->notifications.size())) _sira = 0;
  if (IGNotiItem* item = view->notifications[_sira].get()) {
    Platform::SceneObject* object = item->sceneObject();
    // Switching the object off and on makes a toast that is still showing start afresh with the
    // new text.
    object->SetActive(false);
    if (item->message) item->message->SetText(text);
    object->SetActive(true);
    if (item->animator) item->animator->Play("play", 0, 0.0f);
    object->transform()->SetAsLastSibling();
  }
  _sira = (_sira + 1) % static_cast<int>(view->notifications.size());

  // The interval restarts only here, when a toast goes up; a queued text must not push the next one back.
  delayTask.Dispose();
  delayTask = Utils::TimerUtils::Delay(kToastInterval).OnComplete([this] { OnIntervalEnd(); });
}

void IGNotiManager::OnIntervalEnd() {
  _readyForNext = true;
  if (_messageList.empty()) return;
  std::string next = _messageList.front();
  ShowMessage(next);
  _messageList.erase(_messageList.begin());
}

}  // namespace Vorn::Game::Component::IGNotification
