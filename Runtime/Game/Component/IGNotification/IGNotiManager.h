#pragma once
// Shows toasts at most one every 0.35 s of game time, taking the items of the view in turn; texts that
// arrive meanwhile wait in order. Texts that arrive before the game scene's view are dropped.

#include "Runtime/Game/Component/IGNotification/IIGNotiManager.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Component::IGNotification {

class IGNotiManager : public IIGNotiManager {
 public:
  /// Seconds between two toasts.
  static constexpr float kToastInterval = 0.35f;

  IGNotiManager() = default;
  ~IGNotiManager() override;
  IGNotiManager(const IGNotiManager&) = delete;
  IGNotiManager& operator=(const IGNotiManager&) = delete;

  void Initialize() override;
  const std::vector<std::string>& MessageList() const override { return _messageList; }
  void SetMessageList(std::vector<std::string> messages) override { _messageList = std::move(messages); }
  void SetIGNotiView(Platform::Ref<IGNotification::IGNotiView> view) override { _iGNotiView = std::move(view); }
  Platform::Ref<IGNotification::IGNotiView> IGNotiView() const override { return _iGNotiView; }

  /// Shows the text now, or queues it while the last toast is younger than the interval.
  void ShowMessage(std::string text);

 private:
  void OnIntervalEnd();

  Platform::Ref<IGNotification::IGNotiView> _iGNotiView;
  std::vector<std::string> _messageList;
  int _sira = 0;  // the item to use next
  bool _readyForNext = true;
  Utils::DelayTask delayTask;
  bool _subscribed = false;
};

}  // namespace Vorn::Game::Component::IGNotification
