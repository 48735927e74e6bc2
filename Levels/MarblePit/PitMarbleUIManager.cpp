#include "Levels/MarblePit/PitMarbleUIManager.h"

namespace Vorn::Game::Levels::MarblePit {
namespace {

void Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (Platform::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void PitMarbleUIManager::CloseTutorial() { Show(tutorial, false); }

void PitMarbleUIManager::DecreaseHealth(bool isPlayer, int index) {
  const auto& icons = isPlayer ? playerHealth : enemyHealth;
  if (index < 0 || index >= static_cast<int>(icons.size())) return;
  Show(icons[static_cast<size_t>(index)], false);
}

void PitMarbleUIManager::OpenTurnPanel(bool open) {
  Show(playerTurn, open);
  Show(tutorial, open);
}

}  // namespace Vorn::Game::Levels::MarblePit
