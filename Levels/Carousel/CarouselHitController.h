#pragma once
// The touch sensor of the player or of one person (on the object with its trigger collider): the
// player collects people of its colour, a leader people of the leader's colour. Exactly one of
// `mChar` and `mPlayer` is set.

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselExCharController;
class CarouselPlayerController;

class CarouselHitController : public Platform::Component {
 public:
  Platform::Ref<CarouselExCharController> mChar;
  Platform::Ref<CarouselPlayerController> mPlayer;

  CarouselExCharController* MChar() const { return mChar.get(); }
  bool IsOnGroup() const;

 protected:
  void OnTriggerBegin(Platform::Collider& other) override;
};

}  // namespace Vorn::Game::Levels::Carousel
