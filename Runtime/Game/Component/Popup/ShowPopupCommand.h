#pragma once
// A queued show of one popup type at its level.

#include "Runtime/Game/Component/Popup/IPopupService.h"

namespace Vorn::Game::Component::Popup {

class ShowPopupCommand : public ICommand {
 public:
  ShowPopupCommand(Context::GameContext popupType, IPopupService* popupService, int level)
      : _popupType(popupType), _popupService(popupService), level_(level) {}

  void SetLevel(int level) override { level_ = level; }
  int Level() const override { return level_; }
  void Execute() override { _popupService->ShowPopup(_popupType, level_); }

 private:
  Context::GameContext _popupType;
  IPopupService* _popupService;  // the service holding this command in its queue
  int level_;
};

}  // namespace Vorn::Game::Component::Popup
