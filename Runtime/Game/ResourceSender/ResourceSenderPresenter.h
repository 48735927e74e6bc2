#pragma once
// Flies gains into their counters. Gains made while the main menu is not on the context stack are
// piled per kind and flown, each pile whole, once the main menu is back. Also flies any kind between
// two points on request (ResourceEvents::OnSend).

#include <memory>

#include <glm/glm.hpp>

#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Game/Context/GameContext.h"
#include "Runtime/Game/Resource/ResourceType.h"

namespace Vorn::Game::ResourceSender {

class ResourceSenderView;
class ResourceSenderService;

class ResourceSenderPresenter {
 public:
  ResourceSenderPresenter(ResourceSenderView& view, std::shared_ptr<ResourceSenderService> service);

  /// Subscribes to ResourceEvents::OnChange, "context_events.on_context_change" and ResourceEvents::OnSend.
  void Initialize();

  void ListenResourceChange(const std::shared_ptr<Events::ResourceEvents::OnChange>& message);
  void OnContextChange(Context::GameContext context);
  void OnSend(const std::shared_ptr<Events::ResourceEvents::OnSend>& message);

  /// The amount of a kind waiting for the main menu (0 for a kind without a pile).
  int PendingAmount(Resource::ResourceType type) const;

 private:
  struct Pile {
    Resource::ResourceType type;
    int total = 0;
    bool sent = false;
  };
  static constexpr int kPileCount = 5;

  void PileStep(Resource::ResourceType messageType, Pile& pile, int change, bool add);

  ResourceSenderView& view;
  std::shared_ptr<ResourceSenderService> service;
  // Gold, Diamond, Ticket, XP and Energy, in that order.
  Pile piles[kPileCount];
  bool _isMainPageShowed = false;
  glm::vec3 _lastClickPosition{0.0f};
};

}  // namespace Vorn::Game::ResourceSender
