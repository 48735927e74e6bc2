/*
 * Keeps simulated time in one shared state: the wall clock is a start point plus elapsed seconds,
 * while the monotonic clock is a separate sum that setting the wall clock leaves alone.
 */
#include "Platform/Time/Clock.h"

namespace Platform::Clock {
namespace {

struct State {
  WallTime start = std::chrono::system_clock::now();
  double elapsed = 0;
  double monotonic = 0;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

WallTime Now() {
  return S().start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(S().elapsed));
}

void SetNow(WallTime t) {
  S().start = t;
  // Cleared so that seconds already counted are not added to `t`.
  S().elapsed = 0;
}

void Advance(double seconds) {
  S().elapsed += seconds;
  S().monotonic += seconds;
}

double Monotonic() { return S().monotonic; }

void Tick(double seconds) {
  S().elapsed += seconds;
  S().monotonic += seconds;
}

void Reset() { S() = State{}; }

}  // namespace Platform::Clock
