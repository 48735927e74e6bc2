// The window's frame cost: the bots play every level in a real window (a virtual display when there
// is none: run it under xvfb-run), each frame stepped, drawn and shown unpaced, and the mean and 99th
// percentile frame time of each level are printed against their goals (2 ms and 4.2 ms).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/Bench/bench_WindowFrameBench [seconds] [--levels 9,4]
//       [--out FILE]
// seconds: of play at 60 frames a second (default 420); --levels: the level order to play (default all
// 17); --out: also writes the figures as benchmark JSON (per level "Window/<scene>": mean_us, p99_us,
// max_us, frames), for scripts/bench's table.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Window/Window.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/Autoplayer.h"

namespace {

constexpr double kMeanGoalMs = 2.0;
constexpr double kP99GoalMs = 4.2;

struct Figures {
  size_t frames = 0;
  double mean = 0, p99 = 0, worst = 0;  // ms
};

Figures Sum(std::vector<double> times) {
  Figures f;
  f.frames = times.size();
  if (times.empty()) return f;
  double sum = 0;
  for (double t : times) sum += t;
  std::sort(times.begin(), times.end());
  f.mean = sum / static_cast<double>(times.size());
  f.p99 = times[std::min(times.size() - 1, static_cast<size_t>(static_cast<double>(times.size()) * 0.99))];
  f.worst = times.back();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 420;
  std::string order = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--levels" && i + 1 < argc) {
      order = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (std::atof(arg.c_str()) > 0) {
      seconds = std::atof(arg.c_str());
    } else {
      std::fprintf(stderr, "usage: bench_WindowFrameBench [seconds] [--levels 0,1,...] [--out FILE]\n");
      return 2;
    }
  }
  char folder[] = "/tmp/vorn-window-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  Platform::Storage::SetPersistentDataPath(folder);
  Platform::Sdk::Sandbox::Patch(
      {{"remoteConfig", {{"values", {{"level_order", order}, {"ads_time", "86400"}}}}}});
  Platform::Window window;
  std::string error;
  if (!window.Open({}, error)) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  Vorn::Scenes::RegisterAll();
  Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
  Vorn::Autoplay::Autoplayer autoplayer(true, [](const std::string&) {});
  autoplayer.AddAllBots();
  Platform::Player::AddHook(Platform::LoopStage::FrameStep, [&autoplayer] { autoplayer.FrameStep(); });

  // Frames are filed under the level scene loaded beside the game scene.
  std::map<std::string, std::vector<double>> frames;
  const long total = static_cast<long>(seconds * 60);
  for (long i = 0; i < total && !autoplayer.Stuck(); ++i) {
    std::string level;
    for (Platform::Scene* scene : Platform::SceneLoader::Loaded()) {
      if (scene->name() != Vorn::Scenes::GameScene && scene->name() != Vorn::Scenes::FirstScene) level = scene->name();
    }
    const auto start = std::chrono::steady_clock::now();
    if (window.Pump().closed) break;
    Platform::Player::Step();
    window.Render();
    window.Present();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!level.empty()) frames[level].push_back(ms);
  }
  std::printf("%-20s %8s %10s %10s %10s %10s\n", "level", "frames", "mean ms", "goal", "p99 ms", "goal");
  nlohmann::json results{{"benchmarks", nlohmann::json::array()}};
  for (auto& [level, times] : frames) {
    const Figures f = Sum(times);
    std::printf("%-20s %8zu %10.2f %10.1f %10.2f %10.1f\n", level.c_str(), f.frames, f.mean, kMeanGoalMs, f.p99, kP99GoalMs);
    results["benchmarks"].push_back({{"name", "Window/" + level},
                                     {"real_time", f.mean * 1000},
                                     {"time_unit", "us"},
                                     {"mean_us", f.mean * 1000},
                                     {"p99_us", f.p99 * 1000},
                                     {"max_us", f.worst * 1000},
                                     {"frames", f.frames}});
  }
  if (!out.empty()) std::ofstream(out) << results.dump(1) << "\n";
  Platform::Player::Quit();
  return 0;
}
