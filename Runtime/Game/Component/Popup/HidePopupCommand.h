#pragma once
// A queued hide of one popup type at its level (the service hides at once, so nothing queues one).

#include "Runtime/Game/Component/Popup/IPopupService.h"

namespace Vorn::Game::Component::Popup {

class HidePopupCommand : public ICommand {
 public:
  HidePopupCommand(Context::GameContext popupType, IPopupService* popupService, int level)
      : _popupType(popupType), _popupService(popupService), level_(level) {}

  void SetLevel(int level) override { level_ = level; }
  int Level() const override { return level_; }
  void Execute() override { _popupService->HidePopup(_popupType, level_); }

 private:
  Context::GameContext _popupType;
  IPopupService* _popupService;  // the service holding this command in its queue
  int level_;
};

}  // namespace Vorn::Game::Component::Popup
