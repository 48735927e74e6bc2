/*
 * Maps a resource type to its lowercase name by searching a small fixed table.
 */
#include "Runtime/Events/ResourceEvents.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vorn::Events {

namespace {

using Game::Resource::ResourceType;

// The size is explicit, so adding a sixth pair without raising the 5 does not compile.
constexpr std::array<std::pair<ResourceType, std::string_view>, 5> kResourceNames{{
    {ResourceType::Gold, "gold"},
    {ResourceType::Diamond, "diamond"},
    {ResourceType::Ticket, "ticket"},
    {ResourceType::XP, "xp"},
    {ResourceType::Energy, "energy"},
}};

}  // namespace

std::string ResourceEvents::OnChange::ResourceName() const {
  for (const auto& [type, name] : kResourceNames) {
    if (type == Type) return std::string(name);
  }
  // A type missing from the table ends here.
  return "";
}

}  // namespace Vorn::Events
