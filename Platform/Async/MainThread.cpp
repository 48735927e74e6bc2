/*
 * Keeps a mutex-guarded queue of actions that any thread can fill and Drain empties in posting
 * order. The main thread's id is held apart in an atomic, so checking it takes no lock.
 */
#include "Platform/Async/MainThread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Log/Log.h"

namespace Platform::MainThread {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}

// Initialised during static initialisation, which runs on the thread that starts the process.
std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};

}  // namespace

void Post(std::function<void()> action) {
  std::lock_guard lock(Mutex());
  Queue().push_back(std::move(action));
}

void Drain() {
  std::vector<std::function<void()>> batch;
  {
    // The lock covers just the swap: an action that calls Post would otherwise deadlock on this
    // non-recursive mutex.
    std::lock_guard lock(Mutex());
    batch.swap(Queue());
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("unknown exception in a main-thread action");
    }
  }
}

// Actions already taken by a running Drain are not counted, nor can Clear drop them.
int Pending() {
  std::lock_guard lock(Mutex());
  return static_cast<int>(Queue().size());
}

void Clear() {
  std::lock_guard lock(Mutex());
  Queue().clear();
}

bool IsMainThread() { return mainThread.load() == std::this_thread::get_id(); }

void SetMainThread() { mainThread.store(std::this_thread::get_id()); }

}  // namespace Platform::MainThread
