#pragma once
// The kinds of resource the game knows, as bit flags. Only gold has a saved balance.

namespace Vorn::Game::Resource {

enum class ResourceType {
  Gold = 1,
  Diamond = 2,
  Ticket = 4,
  Cauldron = 8,
  Hammer = 16,
  XP = 32,
  Energy = 64,
};

}  // namespace Vorn::Game::Resource
