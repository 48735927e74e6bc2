#pragma once
// The frame loop. One frame runs, in this order: the main-thread queue; the start phase (scene
// loads completing, Start of new components, start hooks); the fixed steps the accumulated time
// holds (PhysicsStep, fixed hooks, physics, contacts); input; FrameStep and update hooks; tweens;
// LateFrameStep, end-of-frame hooks and the destruction of objects marked during the frame.
// Headless runs step a fixed frame delta and wait for the worker at the start of each frame, so a
// run is deterministic for a seed.

#include <functional>

namespace Platform {

enum class LoopStage {
  Start,       // after scene loads and component Start calls
  PhysicsTick,   // per fixed step, after component PhysicsStep
  Physics,     // per fixed step, the physics step and its contact callbacks
  Input,       // pointer sampled, UI and collider pointer events
  FrameStep,      // after component FrameStep: scope ticks, timers, routines, per-frame streams
  Tween,
  LateFrameStep,  // after component LateFrameStep
  EndOfFrame,
  Quit,        // once, when the application quits, after OnAppQuit
};

class Player {
 public:
  using HookId = int;

  /// Registers `action` to run at `stage` each frame (Quit: once). Lower `order` runs first; equal
  /// orders run in registration order.
  static HookId AddHook(LoopStage stage, std::function<void()> action, int order = 0);
  static void RemoveHook(HookId id);

  /// Runs one frame of `frameDelta()` unscaled seconds.
  static void Step();
  /// Runs frames until `seconds` of unscaled time have passed.
  static void RunFor(double seconds);
  /// Runs frames until `done()` holds or `limitSeconds` of unscaled time have passed; true if it held.
  static bool RunUntil(const std::function<bool()>& done, double limitSeconds);

  static float frameDelta();
  static void SetFrameDelta(float seconds);

  /// Application pause (going to the background) and focus, as the device reports them.
  static void SetPaused(bool paused);
  static void SetFocus(bool focused);
  static bool IsPaused();
  /// OnAppQuit on every component, the quit hooks, then every scene is destroyed.
  static void Quit();
  static bool IsQuitting();

  /// Back to a fresh process: scenes destroyed, hooks and queues cleared, time and clocks reset.
  static void Reset();
  /// The last call before the program leaves main: every scene is destroyed (its components unsubscribe
  /// while the bus and the other process-wide state still exist), pending waits end and the loop's
  /// state is cleared. A program that leaves without it keeps its scenes to the end, untouched.
  static void Shutdown();
  /// Registers `action` to run at the end of every Reset, so modules with process-wide state (the SDK
  /// stand-ins) start fresh too. Reset handlers survive Reset.
  static void AddResetHandler(std::function<void()> action);
};

}  // namespace Platform
