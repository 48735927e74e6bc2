#pragma once
// Messages of gold and the other resources: balance changes, counter updates and coin flights.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Runtime/Game/Resource/ResourceType.h"

namespace Platform {
class Sprite;
}

namespace Vorn::Events {

class ResourceEvents {
 public:
  ResourceEvents() = delete;

  // Asks for a flight of resource icons from StartPosition to TargetPosition.
  struct OnSend {
    Game::Resource::ResourceType ResourceType{};
    std::optional<glm::vec2> DurationRange;
    float Scale = 1.0f;
    int ChangeAmount = 0;
    glm::vec3 StartPosition{0.0f};
    glm::vec3 TargetPosition{0.0f};
    std::function<void(int, Game::Resource::ResourceType)> OnComplete;
  };

  struct OnChange {
    int ChangeAmount = 0;
    int Balance = 0;
    Game::Resource::ResourceType Type{};
    bool WaitForSend = false;

    // "gold", "diamond", "ticket", "xp" or "energy"; empty for a type without a name.
    std::string ResourceName() const;
  };

  struct OnUpdateView {
    Game::Resource::ResourceType Type{};
    int ChangeAmount = 0;
  };

  struct OnSendResourceChange {
    Game::Resource::ResourceType Type{};
    int Amount = 0;
    std::string FormattedAmount;
    std::shared_ptr<const Platform::Sprite> IconSprite;
  };

  struct OnGetOne {
    Game::Resource::ResourceType Type{};
    std::function<void(int, const std::string&, std::shared_ptr<const Platform::Sprite>)> OnGet;
  };
};

}  // namespace Vorn::Events
