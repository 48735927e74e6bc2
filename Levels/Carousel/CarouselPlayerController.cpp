/*
 * Drives the runner from the joystick in the physics step and keeps the count that decides the
 * round. The start topic opens steering; the touch sensor then calls Collect for a person of the
 * player's colour, which seats that person and raises the count. Touching a car compares the count
 * with the level's target and publishes an end topic, and LevelEnded, subscribed to both end
 * topics, freezes the runner and its group. _isOver blocks steering and collecting after that,
 * while _isEnd lets one car touch through.
 */
#include "Levels/Carousel/CarouselPlayerController.h"

#include <algorithm>

#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselLevelEvents.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Carousel {

using Events::VornBus;

void CarouselPlayerController::OnCreated() {
  if (transform()->childCount() > 0) {
    // The model has to be the first child: the turn and the runner's own animation go to it, while
    // this object carries the body.
    _playerChar = Platform::Ref<Platform::Transform>(transform()->GetChild(0));
    _mAnimator = Platform::Ref<Platform::Animator>(_playerChar->sceneObject()->Get<Platform::Animator>());
  }
  _rgbd = Platform::Ref<Platform::Rigidbody>(sceneObject()->Get<Platform::Rigidbody>());
  _isStart = false;
  _movementDir = glm::vec3(0.0f);
  _animatorList.clear();
  // Unsubscribed directly on destroy (the bag).
  Bag().Subscribe(CarouselLevelEvents::LEVEL_START, this, &CarouselPlayerController::StartMovement);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_SUCCESS, this, &CarouselPlayerController::LevelEnded);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_FAIL, this, &CarouselPlayerController::LevelEnded);
}

void CarouselPlayerController::StartMovement() {
  if (!_isOver) _isStart = true;
}

void CarouselPlayerController::LevelEnded() {
  // Whichever way the play ended, the runner and its group stand still and take no one else.
  _isOver = true;
  _isStart = false;
  _movementDir = glm::vec3(0.0f);
  if (auto* body = _rgbd.get()) {
    body->SetVelocity(glm::vec3(0.0f));
    // A kinematic body is not pushed by contacts, so the runner stays where the play ended.
    body->SetIsKinematic(true);
  }
  if (auto* animator = _mAnimator.get()) animator->SetBool(_movementAnimHash, false);
  for (const auto& ref : _animatorList) {
    if (auto* animator = ref.get()) animator->SetBool(_movementAnimHash, false);
  }
}

Platform::Transform* CarouselPlayerController::GetTransform() {
  Platform::Transform* holder = exCharHolder.get();
  if (!holder || holder->childCount() == 0) return nullptr;
  // The count goes on past the number of slots: with four slots the fifth person shares slot 0.
  Platform::Transform* slot = holder->GetChild(_childCounter % holder->childCount());
  ++_childCounter;
  return slot;
}

void CarouselPlayerController::SetTextures(const std::shared_ptr<Platform::Texture>& texture, int id) {
  _playerID = id;
  SetRendererTexture(shirtRef.get(), _textureKeyHash, texture);
  SetRendererTexture(bottomRef.get(), _textureKeyHash, texture);
}

void CarouselPlayerController::PhysicsStep() {
  if (!_isStart) return;
  const CarouselJoystick* stick = joystick.get();
  const float h = stick ? stick->Horizontal() : 0.0f;
  const float v = stick ? stick->Vertical() : 0.0f;
  const bool pressed = stick && stick->IsPressed();
  _movementDir = glm::vec3(h * movementMult, 0.0f, v * movementMult);

  if (Platform::Transform* model = _playerChar.get()) {
    const glm::vec3 forward = model->forward();
    // A step of 0.02 s at a rate of 10 gives t = 0.2. The direction keeps its speed as length, so
    // with forward (0, 0, 1) and full right at speed 6 the result is (1.2, 0, 0.8): a stronger
    // push turns the model faster.
    const float t = std::clamp(rotationMult * Platform::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const glm::vec3 turned = forward + (_movementDir - forward) * t;
    // A zero direction has no facing: the model keeps the one it had.
    if (glm::length(turned) > 1e-5f) model->LookAt(model->position() + turned);
  }
  if (auto* body = _rgbd.get()) body->SetVelocity(pressed ? _movementDir : glm::vec3(0.0f));
  if (auto* animator = _mAnimator.get()) animator->SetBool(_movementAnimHash, pressed);
  for (const auto& ref : _animatorList) {
    if (auto* animator = ref.get()) animator->SetBool(_movementAnimHash, pressed);
  }
}

void CarouselPlayerController::Collect(CarouselExCharController& person, Platform::Collider& sensor) {
  if (_isOver) return;
  CarouselLevelController* level = CarouselLevelController::Instance();
  sensor.SetEnabled(false);
  if (auto* animator = person.GetAnimator()) _animatorList.emplace_back(animator);
  VornBus::Publish(CarouselLevelEvents::COUNTER_UPDATE);
  // GetTransform raises the count at the end of this method, hence the + 1: with a target of 3,
  // the third person finds a count of 2 and opens the exits. A person beyond the target passes
  // this test too.
  if (level && _childCounter + 1 >= level->selectedCharGetAmount) {
    VornBus::Publish(CarouselLevelEvents::LEVEL_RUN_TO_EXIT);
    level->SetExists();
  }
  person.SetClaimed(GetTransform());
}

void CarouselPlayerController::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag("Car") || _isEnd || _isOver) return;
  _isEnd = true;
  other.sceneObject()->SetActive(false);
  SetEnabled(false);
  if (auto* body = _rgbd.get()) body->SetVelocity(glm::vec3(0.0f));  // the runner stops at the car
  const CarouselLevelController* level = CarouselLevelController::Instance();
  // Without a level controller there is no target to meet, so the result is a loss.
  const bool exact = level && _childCounter == level->selectedCharGetAmount;
  VornBus::Publish(exact ? CarouselLevelEvents::LEVEL_END_SUCCESS : CarouselLevelEvents::LEVEL_END_FAIL);
}

void CarouselPlayerController::Dispose() { LevelBehaviour::Dispose(); }

}  // namespace Vorn::Game::Levels::Carousel
