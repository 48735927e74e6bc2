#pragma once
// A per-frame routine started on an owner object: its step runs once at once, then at the update
// stage of every frame, until the step reports it is done, the routine is stopped, or the owner is
// destroyed or deactivated. A step that throws is logged and ends the routine. Main thread only.

#include <functional>
#include <memory>

#include "Platform/Scene/Object.h"
#include "Platform/Scene/Ref.h"

namespace Platform::Tweening {

class Routine {
 public:
  /// Runs one frame of the routine; returns true when the routine is finished.
  using Step = std::function<bool()>;

  Routine() = default;

  static Routine Start(Ref<Object> owner, Step step);

  void Stop() const;
  bool IsRunning() const;

  struct State;

 private:
  explicit Routine(std::shared_ptr<State> s) : state(std::move(s)) {}
  std::weak_ptr<State> state;
};

}  // namespace Platform::Tweening
