#pragma once
// A behaviour attached to a game object. The player calls its callbacks in the fixed frame order;
// override what you need. Callbacks run only while the component is enabled and its object is
// active in the hierarchy.

#include <string>

#include "Platform/Scene/Object.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return isEnabled; }
  /// Enables or disables the component (OnEnable/OnDisable follow when its object is active).
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool HasStarted() const { return started; }

  // Lifecycle, in the order the player calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame steps. The base versions, which do nothing, note that the component has no such step,
  // so the frame loop stops calling it there (a component's class never changes).
  virtual void FixedUpdate() { noSteps |= kNoFixedUpdate; }
  virtual void Update() { noSteps |= kNoUpdate; }
  virtual void LateUpdate() { noSteps |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Application notifications (every active component of every loaded scene).
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // Physics contacts and triggers (this object's colliders or rigidbody).
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Player;

  GameObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledCalled = false;  // OnEnable has run more recently than OnDisable
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  unsigned char noSteps = 0;  // the per-frame steps this component's class leaves to the base
};

}  // namespace Platform
