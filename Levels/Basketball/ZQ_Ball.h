#pragma once
// A basketball from the pool: it waits on the start point until the player presses it, drags off it
// and lets go; it is then thrown, may score once when it passes the hoop's trigger, and goes back to
// the pool 5 s after the throw.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/Basketball/Pool/IPooledObject.h"
#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

class ZQ_ThrowBall;

class ZQ_Ball : public Common::LevelBehaviour, public Pool::IPooledObject {
 public:
  /// The tag of the hoop's trigger.
  static constexpr const char* kHoopTag = "Basketball/Hoop";
  /// Seconds from the throw to the ball's return to the pool.
  static constexpr float kReturnDelay = 5.0f;

  Platform::Ref<Platform::Rigidbody> myRigidbody;
  Platform::ForceKind forceMode = Platform::ForceKind::Force;  // not read: the throw is a plain force
  float additionalForce = 1;
  float maxForce = 100;
  float maxY = 2;
  float minY = 0.25f;
  Platform::Ref<Platform::Renderer> myRenderer;
  std::vector<std::shared_ptr<Platform::Material>> myMats;
  Platform::Ref<ZQ_ThrowBall> throwManager;
  Platform::Ref<Platform::Transform> poolTransform;
  float randomUnitNumber = 0;

  void OnObjectSpawn(Platform::Transform* pooledParent, std::function<void()> onSpawned,
                     std::function<void()> onDestroy) override;
  void OnObjectDestroy() override;

  /// Hands the ball to its thrower, which then waits for a drag off the ball again.
  void Configure(ZQ_ThrowBall* thrower);
  /// Throws the ball along `direction` with the force argument `force`.
  void Shoot(const glm::vec3& direction, float force);

  // Pointer events on the ball's collider.
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerEnter();
  void OnPointerExit();

  bool SendSignal() const { return _sendSignal; }
  bool IsClick() const { return _isClick; }
  /// The force the last Shoot applied (zero before the first).
  glm::vec3 LastForce() const { return lastForce; }

  void OnTriggerBegin(Platform::Collider& other) override;
  void Dispose() override;

 private:
  /// Puts the body at rest and kinematic on its start point.
  void Rest();

  bool _sendSignal = false;
  bool _isClick = false;
  Utils::DelayTask _delayTask;
  glm::vec3 lastForce{0};
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball
