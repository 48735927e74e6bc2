#pragma once
// A behaviour attached to a game object. The player calls its callbacks in the fixed frame order;
// override what you need. Callbacks run only while the component is enabled and its object is
// active in the hierarchy.

#include <cstdint>
#include <string>

#include "Platform/Scene/Object.h"

namespace Platform {

class SceneObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject* sceneObject() const { return owner; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return isEnabled; }
  /// Enables or disables the component (OnActivated/OnDeactivated follow when its object is active).
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool HasStarted() const { return started; }

  // Lifecycle, in the order the player calls them.
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void Start() {}
  // The per-frame steps. The base versions do nothing, and tell the frame loop that the component has no
  // such step, so the loop stops calling it there.
  virtual void PhysicsStep();
  virtual void FrameStep();
  virtual void LateFrameStep();
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}

  // Application notifications (every active component of every loaded scene).
  virtual void OnAppPause(bool paused) {}
  virtual void OnAppFocus(bool focused) {}
  virtual void OnAppQuit() {}

  // Physics contacts and triggers (this object's colliders or rigidbody).
  virtual void OnContactBegin(const Collision& collision) {}
  virtual void OnContactStay(const Collision& collision) {}
  virtual void OnContactEnd(const Collision& collision) {}
  virtual void OnTriggerBegin(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerEnd(Collider& other) {}

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Player;
  friend class StepNotes;

  SceneObject* owner = nullptr;
  bool isEnabled = true;
  bool created = false;
  bool started = false;
  bool enabledCalled = false;  // OnActivated has run more recently than OnDeactivated
  unsigned char stepNotes = 0;  // the frame loop's notes on this component's steps (StepNotes)
};

}  // namespace Platform
