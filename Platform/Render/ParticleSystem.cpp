/*
 * Playback is a small state machine: Play, Pause and Stop set the flags, and FrameStep advances
 * the clock and turns elapsed time into an emitted count while the system plays. Activation hooks
 * drive the same calls for this system alone.
 */
#include "Platform/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Time/Time.h"

namespace Platform {

// This system gets the action even when disabled; others in the hierarchy get it only when active
// and enabled.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : sceneObject()->GetAllInChildren<ParticleSystem>(true)) {
    if (system == this || system->isActiveAndEnabled()) action(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    if (!s.isActiveAndEnabled()) return;  // an inactive effect cannot play
    // Counted before the checks below, so resuming or replaying a running system counts too.
    // Resuming keeps the elapsed time.
    ++s.plays;
    if (s.paused) {
      s.paused = false;
      return;
    }
    if (s.playing) return;
    s.playing = true;
    s.elapsed = 0;
    s.pendingEmission = 0;
    s.startedFrame = Time::frameCount();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
    s.playing = false;
    s.paused = false;
    s.elapsed = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.emitted = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    if (s.playing) s.paused = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.emitted = 0; });
}

void ParticleSystem::Emit(int count) { emitted += std::max(0, count); }

void ParticleSystem::OnActivated() {
  if (playWhenEnabled) Play(false);
}

void ParticleSystem::OnDeactivated() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

// Carries the fraction over: at rate 10, two steps of 0.25 s emit 2 (0.5 left), then 3.
void ParticleSystem::EmitOver(float seconds) {
  pendingEmission += static_cast<double>(rate) * seconds;
  const double whole = std::floor(pendingEmission + 1e-4);  // float frame steps fall just short of whole
  emitted += static_cast<long>(whole);
  pendingEmission -= whole;
}

void ParticleSystem::FrameStep() {
  // The frame in which Play started adds no time, whether Play ran before or after this step.
  if (!isPlaying() || Time::frameCount() == startedFrame) return;
  const float step = unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (looping || cycle <= 0) {
    EmitOver(step);
    // Keeps the overshoot: with a cycle of 5, 4.9 + 0.3 wraps to 0.2.
    elapsed = cycle > 0 ? std::fmod(elapsed + step, cycle) : 0;
    if (!looping) playing = false;  // a zero-length cycle ends at once
    return;
  }
  // Emits only for what is left of the cycle: at 4.9 of 5, a 0.3 step emits for 0.1.
  EmitOver(std::min(step, cycle - elapsed));
  elapsed += step;
  if (elapsed >= cycle) {
    playing = false;
    elapsed = 0;
  }
}

}  // namespace Platform
