#pragma once
// The wall clock and the monotonic clock, both injectable. By default both follow the player's
// simulated time from the moment the process started, so headless runs are deterministic apart from
// the starting date; tests can set either clock outright.

#include <chrono>

namespace Platform::Clock {

using WallTime = std::chrono::system_clock::time_point;

/// The current local wall-clock time (UTC time point; convert with the local offset where needed).
WallTime Now();
/// Sets the wall clock to `t`; it then advances with the player's unscaled time.
void SetNow(WallTime t);
/// Moves the wall clock forward by `seconds` (tests).
void Advance(double seconds);

/// Seconds of the monotonic clock (the real time that delays of kind RealTime count).
double Monotonic();

/// Called by the player once per frame with the frame's unscaled seconds.
void Tick(double seconds);

/// Back to the process start (test teardown).
void Reset();

}  // namespace Platform::Clock
