/*
 * Runs the round from the bus: the start topic deals the target number and the colours, and an end
 * topic stops the people, places the camera and reports the result. Both end handlers share
 * _isEnded, so the first one to run decides and a later one returns at once. The rival leaders'
 * targets and exits come from the two query methods, which read the list and the holder filled in
 * by the scene builder. Those references must be set before the start topic arrives.
 */
#include "Levels/Carousel/CarouselLevelController.h"

#include <array>

#include "Runtime/Utils/BubbleWrap.h"
#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselLevelEvents.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Platform/Random/Random.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Carousel {

using Events::LevelEvents;
using Events::VornBus;

Platform::Ref<CarouselLevelController> CarouselLevelController::instance;

void CarouselLevelController::OnCreated() {
  // The first controller created keeps the slot; a second one does not replace it while the first
  // is still referenced.
  if (!instance) instance = Platform::Ref<CarouselLevelController>(this);
}

void CarouselLevelController::Start() {
  Bag().Subscribe(CarouselLevelEvents::LEVEL_START, this, &CarouselLevelController::ChangeTexturesOfChars);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_SUCCESS, this, &CarouselLevelController::OnLevelSuccess);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_FAIL, this, &CarouselLevelController::OnLevelFailed);
}

Platform::Transform* CarouselLevelController::GetUnClaimedExChar(int textureID) const {
  for (const auto& ref : exCharControllers) {
    const CarouselExCharController* person = ref.get();
    // Without the leader test a leader, which carries the colour it searches for, could be handed
    // itself.
    if (person && !person->GetIsLeaderGroup() && !person->IsOnGroup() && person->textureID == textureID) {
      return person->transform();
    }
  }
  return nullptr;
}

Platform::Transform* CarouselLevelController::GetExitPoint() {
  SetExists();
  Platform::SceneObject* holder = exitPointsHolder.get();
  if (!holder || holder->transform()->childCount() == 0) return nullptr;
  // The index keeps growing and wraps here: with three exits, calls get 0, 1, 2, then 0 again.
  Platform::Transform* exit = holder->transform()->GetChild(_exitPointIndex % holder->transform()->childCount());
  ++_exitPointIndex;
  return exit;
}

void CarouselLevelController::SetExists() {
  if (auto* holder = exitPointsHolder.get()) holder->SetActive(true);
}

void CarouselLevelController::ChangeTexturesOfChars() {
  // charTextures is indexed by colour below, so a list of another size is refused before anything
  // is published.
  if (charTextures.size() != kColorCount) {
    Utils::VornLogger::LogError("Carousel: " + std::to_string(charTextures.size()) +
                                " shirt textures instead of 5; the colours are not dealt");
    return;
  }
  selectedCharGetAmount = Platform::Random::Range(3, 5);
  VornBus::Publish(CarouselLevelEvents::SET_COUNTDOWN, true);
  VornBus::Publish(CarouselLevelEvents::COUNTER_SET, selectedCharGetAmount);
  if (auto* joystick = joyStickObj.get()) joystick->SetActive(true);

  std::array<int, kColorCount> ids{0, 1, 2, 3, 4};
  Utils::ArrayUtils::ShuffleArray(std::span<int>(ids));
  if (auto* player = playerController.get()) player->SetTextures(charTextures[ids[0]], ids[0]);
  for (std::size_t k = 0; k < exCharControllers.size(); ++k) {
    CarouselExCharController* person = exCharControllers[k].get();
    if (!person) continue;
    // Counting from 1 gives the first four people ids[1] to ids[4], one rival colour each, so they
    // lead; the fifth gets ids[0], the player's colour, and follows. From the sixth (a = 6, 6 % 5
    // = 1) the colours repeat with no more leaders.
    const int a = static_cast<int>(k) + 1;
    const int colour = ids[a % kColorCount];
    const bool leader = a <= kColorCount && colour != ids[0];
    person->ChangeTopTextures(charTextures[colour], colour, leader);
  }
}

void CarouselLevelController::StopPeople() {
  for (const auto& ref : exCharControllers) {
    if (CarouselExCharController* person = ref.get()) {
      person->SetEnabled(false);
      person->StopRigidbody();
    }
  }
}

void CarouselLevelController::OnLevelSuccess() {
  if (_isEnded) return;
  _isEnded = true;
  VornBus::Publish(CarouselLevelEvents::SET_COUNTDOWN, false);
  if (auto* camera = cameraController.get()) camPosRotOnSuccess.ReSetTransformValues(camera->transform(), true);
  StopPeople();
  Common::PublishLevelEnd(LevelEvents::GameResult::Success, 0.0f);
}

void CarouselLevelController::OnLevelFailed() {
  if (_isEnded) return;
  _isEnded = true;
  if (auto* camera = cameraController.get()) camPosRotOnFail.ReSetTransformValues(camera->transform(), true);
  if (auto* killers = killerMen.get()) killers->SetActive(true);
  VornBus::Publish(CarouselLevelEvents::SET_COUNTDOWN, false);
  StopPeople();
  // The result waits one second after the killers appear; the camera and the people are already
  // set by then.
  Bag().Add(Utils::TimerUtils::Delay(1.0f)).OnComplete(
      [] { Common::PublishLevelEnd(LevelEvents::GameResult::Fail, 0.0f); });
}

void CarouselLevelController::Dispose() {
  BubbleWrap::Execute([this] { LevelBehaviour::Dispose(); });
}

}  // namespace Vorn::Game::Levels::Carousel
