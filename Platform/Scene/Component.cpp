/*
 * Switches a component on and off, keeping OnActivated and OnDeactivated paired through
 * enabledCalled. The base step methods report to StepNotes that they were reached, which happens
 * when a subclass does not override them.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Log/Fence.h"
#include "Platform/Loop/StepNotes.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::PhysicsStep() { StepNotes::NoteLeft(*this, StepNotes::kPhysicsStep); }
void Component::FrameStep() { StepNotes::NoteLeft(*this, StepNotes::kFrameStep); }
void Component::LateFrameStep() { StepNotes::NoteLeft(*this, StepNotes::kLateStep); }

const std::string& Component::name() const {
  static const std::string none;
  return owner ? owner->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return isEnabled && owner && owner->activeInHierarchy() && !owner->IsPendingDestroy();
}

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  SceneGeneration::Changed();
  // While the scene is building only the flag changes; Scene::EndBuild() makes the calls
  // afterwards.
  if (!owner || !owner->activeInHierarchy() || (owner->scene() && owner->scene()->IsBuilding())) return;
  if (value && !enabledCalled) {
    if (!created) {
      created = true;
      Fence([this] { OnCreated(); });
    }
    // Set before the callback, so a component that disables itself in OnActivated still gets its
    // OnDeactivated.
    enabledCalled = true;
    Fence([this] { OnActivated(); });
  } else if (!value && enabledCalled) {
    enabledCalled = false;
    Fence([this] { OnDeactivated(); });
  }
}

}  // namespace Platform
