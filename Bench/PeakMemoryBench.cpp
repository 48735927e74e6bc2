// Peak memory of the game with play time: the `vorn` program autoplays the levels headless for a short
// and a twenty-times longer stretch of simulated time, each in its own process and data folder, and
// the peak resident size of each is read from the operating system when it ends.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Bench/FrameStats.h"

namespace {

const VornBench::DataFolderCleanup cleanup;

// Peak resident size in KiB of one autoplay run of `seconds`, or a negative number when it failed.
double PeakKiB(double seconds) {
  const std::string dataDir = VornBench::DataFolder() + "/run" + std::to_string(static_cast<long>(seconds));
  const std::string secondsText = std::to_string(seconds);
  std::vector<std::string> args = {VORN_EXECUTABLE, "--headless", "--autoplay", "win",
                                   "--seconds",     secondsText,  "--data-dir", dataDir};
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss);
}

void PeakMemory(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) peak = PeakKiB(static_cast<double>(state.range(0)));
  if (peak < 0) {
    state.SkipWithError("the autoplay run failed");
    return;
  }
  state.counters["peak_kib"] = peak;
}
BENCHMARK(PeakMemory)->Arg(600)->Arg(12000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
