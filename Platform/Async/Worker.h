#pragma once
// One background worker thread for the little work that leaves the main thread (the save-file read,
// fire-and-forget service starts). Jobs run in order; results go back through MainThread::Post.

#include <functional>

namespace Platform::Worker {

/// Queues `job` on the worker thread (started on first use).
void Run(std::function<void()> job);

/// Blocks until every job queued so far has finished (tests and shutdown).
void WaitIdle();

}  // namespace Platform::Worker
