/*
 * Runs queued jobs one at a time on a single background thread, created by the first call. Run
 * appends under the mutex and signals wake; Loop takes the front job, runs it with the mutex
 * released, then signals idle for WaitIdle.
 */
#include "Platform/Async/Worker.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "Platform/Log/Log.h"

namespace Platform::Worker {
namespace {

class Thread {
 public:
  Thread() : thread([this] { Loop(); }) {}
  ~Thread() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Run(std::function<void()> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_all();
  }

  // Must not be called from a job: busy stays true until that job ends, so the wait would never
  // finish.
  void WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Stopping alone does not end the loop; jobs still queued at shutdown run before join
        // returns.
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        // Set under the same lock as the pop, so WaitIdle cannot see an empty queue while this job
        // has yet to run.
        busy = true;
      }
      try {
        job();
      } catch (const std::exception& e) {
        Log::Error(e.what());
      } catch (...) {
        Log::Error("unknown exception in a worker job");
      }
      {
        std::lock_guard lock(mutex);
        busy = false;
      }
      idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  bool stopping = false;
  // Declared last so that the mutex, conditions and flags exist before Loop starts using them.
  std::thread thread;
};

Thread& Instance() {
  static Thread t;
  return t;
}

}  // namespace

void Run(std::function<void()> job) { Instance().Run(std::move(job)); }
void WaitIdle() { Instance().WaitIdle(); }

}  // namespace Platform::Worker
