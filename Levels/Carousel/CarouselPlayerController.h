#pragma once
// The player's runner, steered with the floating joystick once the ride has started. It collects the
// people of its colour that it touches and ends the play at the first exit car it reaches: a win with
// exactly the target number, a loss with any other.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/Carousel/CarouselJoystick.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselExCharController;

class CarouselPlayerController : public Common::LevelBehaviour {
 public:
  Platform::Ref<CarouselJoystick> joystick;
  float movementMult = 6.0f;
  float rotationMult = 10.0f;
  Platform::Ref<Platform::SkinnedMeshRenderer> shirtRef;
  Platform::Ref<Platform::SkinnedMeshRenderer> bottomRef;
  Platform::Ref<Platform::Transform> exCharHolder;  // slots of the collected people

  /// The slot for the next collected person (slots taken in turn), counting the collection; nullptr
  /// when the holder has no slots.
  Platform::Transform* GetTransform();
  /// The player's colour and its shirt.
  void SetTextures(const std::shared_ptr<Platform::Texture>& texture, int id);
  int GetPlayerID() const { return _playerID; }
  /// The ride has started: steering on (never again once the play has ended).
  void StartMovement();
  /// Either end topic: the runner stops for good and collects no one.
  void LevelEnded();
  /// Adds `person` (touched through `sensor`) to the player's group.
  void Collect(CarouselExCharController& person, Platform::Collider& sensor);

  bool IsStarted() const { return _isStart; }
  bool IsEnded() const { return _isEnd; }
  /// True once an end topic has been published.
  bool IsOver() const { return _isOver; }
  int CollectedCount() const { return _childCounter; }
  glm::vec3 MovementDir() const { return _movementDir; }
  void Dispose() override;

 protected:
  void OnCreated() override;
  void PhysicsStep() override;
  void OnTriggerBegin(Platform::Collider& other) override;

 private:
  Platform::Ref<Platform::Animator> _mAnimator;
  Platform::Ref<Platform::Rigidbody> _rgbd;
  glm::vec3 _movementDir{0.0f};
  Platform::Ref<Platform::Transform> _playerChar;
  int _playerID = 0;
  std::vector<Platform::Ref<Platform::Animator>> _animatorList;
  std::string _movementAnimHash = "IsPressed";
  std::string _textureKeyHash = "_MainTex";
  bool _isStart = false;
  bool _isEnd = false;
  bool _isOver = false;
  int _childCounter = 0;
};

}  // namespace Vorn::Game::Levels::Carousel
