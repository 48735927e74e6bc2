#pragma once
// The toast manager of the root container: shows the texts sent on "ig_events.send_ig_noti" one after
// another on the game scene's toast items.

#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Component::IGNotification {

class IGNotiView;

class IIGNotiManager {
 public:
  virtual ~IIGNotiManager() = default;

  /// Starts listening for toast texts; returns at once.
  virtual void Initialize() = 0;
  /// The texts waiting for their turn, oldest first.
  virtual const std::vector<std::string>& MessageList() const = 0;
  virtual void SetMessageList(std::vector<std::string> messages) = 0;
  virtual void SetIGNotiView(Platform::Ref<IGNotification::IGNotiView> view) = 0;
  virtual Platform::Ref<IGNotification::IGNotiView> IGNotiView() const = 0;
};

}  // namespace Vorn::Game::Component::IGNotification
