#pragma once
// What the frame benchmarks share: the durations of a run's frames summed up as mean, 99th percentile
// and worst frame (reported as benchmark counters in microseconds), and a fresh process state in a
// temporary data folder, as a newly started app has.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Random/Random.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"

namespace VornBench {

class FrameStats {
 public:
  void Add(double microseconds) { frames.push_back(microseconds); }
  bool Empty() const { return frames.empty(); }

  double Mean() const {
    double sum = 0;
    for (double f : frames) sum += f;
    return frames.empty() ? 0 : sum / static_cast<double>(frames.size());
  }
  double Percentile(double p) const {
    if (frames.empty()) return 0;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
  }
  double Max() const { return frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()); }

  /// mean_us, p99_us, max_us and frames on the benchmark's line.
  void Report(benchmark::State& state) const {
    state.counters["mean_us"] = Mean();
    state.counters["p99_us"] = Percentile(0.99);
    state.counters["max_us"] = Max();
    state.counters["frames"] = static_cast<double>(frames.size());
  }

 private:
  std::vector<double> frames;
};

/// The processor time this thread has used, in microseconds.
inline double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

/// Runs one frame and returns the main thread's processor time for it, in microseconds. Headless
/// frames wait for the worker's jobs (a save's fsync among them), which a device runs beside its
/// frames, and a shared machine preempts; neither is the frame's cost, so neither is counted.
inline double TimedStep() {
  const double start = ThreadMicroseconds();
  Platform::Player::Step();
  return ThreadMicroseconds() - start;
}

/// A temporary data folder for this process, emptied by every FreshProcess.
inline const std::string& DataFolder() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorn-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
  }();
  return path;
}

/// The state of a freshly started process with an empty data folder.
inline void FreshProcess(unsigned seed = 1) {
  Platform::Player::Reset();
  Platform::Physics::Reset();
  Platform::MainThread::Clear();
  Vorn::Events::VornBus::ResetForTests();
  Vorn::Context::VornContext::ResetForTests();
  Vorn::Data::DataView::Clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec)) std::filesystem::remove_all(entry, ec);
  Platform::Storage::SetPersistentDataPath(DataFolder());
  Platform::Random::Seed(seed);
}

/// Removes the data folder when the benchmark program ends.
struct DataFolderCleanup {
  ~DataFolderCleanup() {
    std::error_code ec;
    if (!DataFolder().empty()) std::filesystem::remove_all(DataFolder(), ec);
  }
};

}  // namespace VornBench
