/*
 * Moves one person of the crowd, first a dancer and then a leader or a follower. ChangeTopTextures
 * sets role and colour: a follower strolls a little way, while a leader's PhysicsStep heads for
 * free people of its colour and then for the exit. GetTransform hands out the slots under
 * exCharHolder, and its counter also tells the leader when it has enough. SetClaimed puts a person
 * into such a slot, and a touch by a car takes the person out of play.
 */
#include "Levels/Carousel/CarouselExCharController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Levels/Carousel/CarouselLevelController.h"
#include "Platform/Random/Random.h"
#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"

namespace Vorn::Game::Levels::Carousel {

namespace Tw = Platform::Tweening;

void SetRendererTexture(Platform::Renderer* renderer, const std::string& key,
                        const std::shared_ptr<Platform::Texture>& texture) {
  if (!renderer) return;
  Platform::MaterialOverrides block;
  // The present overrides are read first, so that setting one texture keeps the others.
  renderer->GetPropertyBlock(block);
  block.SetTexture(key, texture);
  renderer->SetPropertyBlock(block);
}

void CarouselExCharController::Start() {
  // Everyone dances until the ride starts, each to one of three dances.
  const int r = Platform::Random::Range(0, 3);
  if (auto* animator = mAnimator.get()) {
    animator->Play("Dancing_" + std::to_string(r));
    animator->SetFloat("Offset", static_cast<float>(r) / 3.0f);
  }
}

Platform::Transform* CarouselExCharController::GetTransform() {
  Platform::Transform* holder = exCharHolder.get();
  if (!holder || holder->childCount() == 0) return nullptr;
  // Slots are given out in turn and wrap round: with 3 children the fourth call returns the first
  // again. Each slot given also counts as a person collected, because PhysicsStep compares this
  // counter with selectedCharGetAmount, so do not call this just to look.
  Platform::Transform* slot = holder->GetChild(_childCounter % holder->childCount());
  ++_childCounter;
  return slot;
}

void CarouselExCharController::SetClaimed(Platform::Transform* slot) {
  // The stroll must end first, or its tween would go on writing the local position over the slot's
  // zero.
  Tw::Tweens::KillTweensOf(transform());
  _isOnGroup = true;
  if (auto* collider = mCollider.get()) collider->SetEnabled(false);
  if (auto* particle = claimParticle.get()) particle->SetActive(true);
  if (slot) {
    transform()->SetParent(slot);
    transform()->SetLocalPosition(glm::vec3(0.0f));
    transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (auto* body = mRgbd.get()) {
    body->SetIsKinematic(true);
    body->SetVelocity(glm::vec3(0.0f));
  }
  if (auto* animator = mAnimator.get()) {
    animator->Play("Run");
    animator->SetBool("IsPressed", true);
  }
}

void CarouselExCharController::CollectNpc() {
  if (auto* collider = mCollider.get()) collider->SetEnabled(false);
  // Without a target, the leader's next PhysicsStep chooses again: another person while the count
  // is short, the exit after that.
  _currentTarget = Platform::Ref<Platform::Transform>();
}

void CarouselExCharController::StopRigidbody() {
  if (auto* body = mRgbd.get()) body->SetIsKinematic(true);
}

void CarouselExCharController::AddAnimator(Platform::Animator* animator) {
  if (animator) _animators.emplace_back(animator);
}

void CarouselExCharController::ChangeTopTextures(const std::shared_ptr<Platform::Texture>& texture, int colour,
                                                 bool leader) {
  _isLeader = leader;
  if (!leader) {
    // A follower strolls to a random point near where it danced.
    const float angle = Platform::Random::Range(0.0f, 2.0f * glm::pi<float>());
    // The square root spreads the points evenly over the disc, where a plain random distance would
    // crowd the middle. A value of 0.25 gives 0.5, so a quarter of the points fall within half the
    // radius, which holds a quarter of the area.
    const float distance = std::sqrt(Platform::Random::value());
    const glm::vec2 u(std::cos(angle) * distance, std::sin(angle) * distance);
    const glm::vec3 local = transform()->localPosition();
    const glm::vec3 point(local.x + kWanderRadius * u.x, local.y, local.z + kWanderRadius * u.y);
    Platform::Transform* parent = transform()->parent();
    // The tween below works in local space but the facing needs a world direction, so the point is
    // converted through the parent, if there is one.
    const glm::vec3 worldPoint = parent ? parent->TransformPoint(point) : point;
    _setDirection = worldPoint - transform()->position();
    SetForward(_setDirection);
    Bag().Add(Tw::LocalMoveTo(transform(), point, kWanderSeconds));
  }
  if (auto* animator = mAnimator.get()) {
    animator->Play("Run");
    animator->SetBool("IsPressed", true);
  }
  // A leader later searches for free people by this number, so it must match the colour of the
  // texture shown.
  textureID = colour;
  SetRendererTexture(shirtRef.get(), _textureKeyHash, texture);
  SetRendererTexture(bottomRef.get(), _textureKeyHash, texture);
}

void CarouselExCharController::SetForward(const glm::vec3& forward) {
  // A flat or zero direction keeps the facing it had.
  if (glm::length(forward) < 1e-5f) return;
  transform()->LookAt(transform()->position() + forward);
}

void CarouselExCharController::PhysicsStep() {
  if (!_isLeader) return;
  CarouselLevelController* level = CarouselLevelController::Instance();
  if (!level) return;
  if (!_currentTarget && _childCounter < level->selectedCharGetAmount) {
    _currentTarget = Platform::Ref<Platform::Transform>(level->GetUnClaimedExChar(textureID));
  }
  if (!_currentTarget) {
    // With an amount of 3, counts 0 to 2 ask for a person and count 3 goes to the exit. A short
    // count here means the search above found nobody, so the exit is not offered.
    Platform::Transform* exit = _childCounter < level->selectedCharGetAmount ? nullptr : level->GetExitPoint();
    if (!exit) {
      // Not enough free people of its colour (or no exit): the leader gives up.
      SetEnabled(false);
      return;
    }
    _currentTarget = Platform::Ref<Platform::Transform>(exit);
  }
  const float dt = Platform::Time::fixedDeltaTime();
  glm::vec3 direction = _currentTarget->position() - transform()->position();
  // On the target's own spot the direction becomes zero, which avoids normalizing a zero vector
  // and stops the sideways movement.
  direction = glm::length(direction) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(direction);
  const glm::vec3 forward = transform()->forward();
  SetForward(forward + (direction - forward) * std::clamp(dt * kTurnRate, 0.0f, 1.0f));
  moveOffset.x = direction.x * movementMult;
  moveOffset.z = direction.z * movementMult;
  if (auto* body = mRgbd.get()) {
    // The vertical speed is kept from the body, so falling goes on as physics has it; the target's
    // height does not drive the movement.
    moveOffset.y = body->velocity().y;
    body->SetVelocity(glm::vec3(moveOffset.x, moveOffset.y, moveOffset.z));
  }
}

void CarouselExCharController::OnTriggerBegin(Platform::Collider& other) {
  if (!other.sceneObject()->CompareTag("Car") || _hasLeft) return;
  // Gone by the car: the car, the person's run and its model. The body stops too, or the hidden
  // person would slide on and take further cars.
  _hasLeft = true;
  other.sceneObject()->SetActive(false);
  SetEnabled(false);
  if (auto* body = mRgbd.get()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetIsKinematic(true);
  }
  if (transform()->childCount() > 0) transform()->GetChild(0)->sceneObject()->SetActive(false);
}

}  // namespace Vorn::Game::Levels::Carousel
