#pragma once
// A bundle of resource amounts with the flags of the kinds it holds.

#include "Runtime/Game/Resource/ResourceType.h"

namespace Vorn::Game::Resource {

struct GameResources {
  ResourceType type{};
  int goldAmount = 0;
  int diaAmount = 0;
  int ticketAmount = 0;
  int cauldronAmount = 0;
  int hammerAmount = 0;

  /// True when every bit of `rType` is set in `type`.
  bool IsHasFlag(ResourceType rType) const {
    const int wanted = static_cast<int>(rType);
    return (static_cast<int>(type) & wanted) == wanted;
  }
};

}  // namespace Vorn::Game::Resource
