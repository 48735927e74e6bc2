#pragma once
// What tells the gold purchase popups from the energy ones: the resource their video texts follow,
// their countdown key, their click topic, and the order of their two start-up requests.

#include <string_view>

#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Resource/ResourceType.h"

namespace Vorn::Game::Component::IAPPopup {

enum class IAPVideoKind { Gold, Energy };

/// A full popup and its lite twin behave alike; they are told apart only by their type and scene.
enum class PopupTwin { Full, Lite };

struct IAPVideoKindInfo {
  Resource::ResourceType videoResource;
  std::string_view countdownKey;
  const Events::Topic<>* clickTopic;
  bool writesCountText;     // the gold popups show the video gold reward at start
  bool asksButtonFirst;     // gold: the video amount, then the icon; energy the other way round

  static const IAPVideoKindInfo& Of(IAPVideoKind kind);
};

}  // namespace Vorn::Game::Component::IAPPopup
