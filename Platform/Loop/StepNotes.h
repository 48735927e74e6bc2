#pragma once
// The frame loop's notes on the per-frame steps (PhysicsStep, FrameStep, LateFrameStep). The base
// versions of those steps do nothing; the first time one runs, it notes that the component's class
// leaves that step to the base, and the loop stops calling it there (a component's class never
// changes). A count moves each time one more such step is noted, so the loop can tell that the step
// lists it keeps are out of date. Only the loop and Component read or write these notes.

#include <cstdint>

#include "Platform/Scene/Component.h"

namespace Platform {

class StepNotes {
 public:
  enum Step : unsigned char { kPhysicsStep = 1, kFrameStep = 2, kLateStep = 4 };

  /// Whether `component`'s class leaves `step` to the base (known once the base version has run).
  static bool Leaves(const Component& component, Step step) { return (component.stepNotes & step) != 0; }

  /// Notes that `component`'s class leaves `step` to the base.
  static void NoteLeft(Component& component, Step step) {
    if ((component.stepNotes & step) != 0) return;
    component.stepNotes |= step;
    ++found;
  }

  /// A count that moves each time one more step left to the base is noted.
  static std::uint64_t FoundLeft() { return found; }

 private:
  static inline std::uint64_t found = 0;
};

}  // namespace Platform
