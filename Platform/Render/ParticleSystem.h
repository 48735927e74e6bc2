#pragma once
// An effect that emits particles while it plays. Headless: no particles exist, but the system
// keeps its playback time (scaled, unless told otherwise) from the frame after Play, counts what it
// emits at its rate, and stops by itself after its duration unless it loops. Play, Stop, Pause and
// Clear reach the particle systems below it too unless asked not to. Disabling its object stops
// and clears it; enabling it plays again when playWhenActivated is set.

#include "Platform/Scene/Component.h"

namespace Platform {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  /// Seconds of one cycle (default 5).
  float duration() const { return cycle; }
  void SetDuration(float seconds) { cycle = seconds; }
  /// Repeats the cycle for ever (default off).
  bool loop() const { return looping; }
  void SetLoop(bool value) { looping = value; }
  /// Plays whenever the object becomes active (default off).
  bool playWhenActivated() const { return playWhenEnabled; }
  void SetPlayWhenActivated(bool value) { playWhenEnabled = value; }
  /// Particles per second while emitting (default 10).
  float emissionRate() const { return rate; }
  void SetEmissionRate(float perSecond) { rate = perSecond; }
  bool useUnscaledTime() const { return unscaled; }
  void SetUseUnscaledTime(bool value) { unscaled = value; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  /// Forgets the particles emitted so far.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing && !paused; }
  bool isPaused() const { return paused; }
  bool isStopped() const { return !playing && !paused; }
  bool isEmitting() const { return isPlaying(); }
  /// Seconds into the current cycle.
  float time() const { return elapsed; }

  /// Calls of Play that reached this system.
  int playCount() const { return plays; }
  /// Particles emitted since the last Clear.
  long emittedCount() const { return emitted; }

  void OnActivated() override;
  void OnDeactivated() override;
  void FrameStep() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& action);
  void EmitOver(float seconds);

  float cycle = 5;
  bool looping = false;
  bool playWhenEnabled = false;
  float rate = 10;
  bool unscaled = false;

  bool playing = false;
  bool paused = false;
  float elapsed = 0;
  double pendingEmission = 0;  // fraction of a particle carried to the next frame
  long emitted = 0;
  int plays = 0;
  long startedFrame = -1;
};

}  // namespace Platform
