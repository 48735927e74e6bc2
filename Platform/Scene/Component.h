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

  /// The per-frame steps, for the frame loop: whether this component's class leaves one to the base
  /// (known once the base version has run), and a count that moves each time one more such is found.
  enum Step : unsigned char { kFixedStep = 1, kFrameStep = 2, kLateStep = 4 };
  bool LeavesStep(Step step) const { return (noSteps & step) != 0; }
  static std::uint64_t StepsFoundLeft() { return noStepsNoted; }

  // Lifecycle, in the order the player calls them.
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void Start() {}
  // The per-frame steps. The base versions, which do nothing, note that the component has no such step,
  // so the frame loop stops calling it there (a component's class never changes).
  virtual void PhysicsStep() { NoteNoStep(kFixedStep); }
  virtual void FrameStep() { NoteNoStep(kFrameStep); }
  virtual void LateFrameStep() { NoteNoStep(kLateStep); }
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

  SceneObject* owner = nullptr;
  bool isEnabled = true;
  bool created = false;
  bool started = false;
  bool enabledCalled = false;  // OnActivated has run more recently than OnDeactivated
  unsigned char noSteps = 0;  // the per-frame steps this component's class leaves to the base
  static inline std::uint64_t noStepsNoted = 0;
  void NoteNoStep(Step step) {
    if ((noSteps & step) != 0) return;
    noSteps |= step;
    ++noStepsNoted;
  }
};

}  // namespace Platform
