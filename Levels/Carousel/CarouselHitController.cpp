#include "Levels/Carousel/CarouselHitController.h"

#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Carousel {

bool CarouselHitController::IsOnGroup() const {
  const CarouselExCharController* person = mChar.get();
  return person && person->IsOnGroup();
}

void CarouselHitController::OnTriggerBegin(Platform::Collider& other) {
  auto* otherHit = other.sceneObject()->Get<CarouselHitController>();
  // Only a person can be collected: the player's own sensor has no person behind it.
  CarouselExCharController* person = otherHit ? otherHit->mChar.get() : nullptr;
  // A person already in a group is nobody's to take again: two touches in one physics step (the
  // claimer's sensor and body, say) would otherwise count the same person twice.
  if (!person || person->IsOnGroup()) return;

  if (!mChar) {
    CarouselPlayerController* player = mPlayer.get();
    if (player && person->textureID == player->GetPlayerID()) player->Collect(*person, other);
    return;
  }
  CarouselExCharController* leader = mChar.get();
  if (!leader->GetIsLeaderGroup() || person->textureID != leader->textureID) return;
  leader->CollectNpc();
  other.SetEnabled(false);
  person->SetClaimed(leader->GetTransform());
}

}  // namespace Vorn::Game::Levels::Carousel
