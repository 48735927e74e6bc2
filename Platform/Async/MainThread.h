#pragma once
// Work handed back to the main thread: workers and SDK stand-ins post here; the player drains the
// queue at the start of every frame.

#include <functional>

namespace Platform::MainThread {

/// Queues `action` to run on the main thread at the start of the next frame. Safe from any thread.
void Post(std::function<void()> action);

/// Runs everything queued so far (called by the player; actions posted meanwhile wait for the next drain).
/// An action that throws is written as an error line and the others still run.
void Drain();

/// Number of queued actions.
int Pending();

/// Drops everything queued (test teardown).
void Clear();

/// True on the main thread: the thread that started the process, unless SetMainThread chose another.
bool IsMainThread();

/// Makes the calling thread the main thread (for a host that runs the frame loop elsewhere).
void SetMainThread();

}  // namespace Platform::MainThread
