// The window's frame cost: the bots play every level in a real window (a virtual display when there
// is none: run it under xvfb-run), each frame stepped, drawn and shown unpaced, and the mean and 99th
// percentile frame time of each level are printed against the 60 fps budget (16.7 ms).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/Bench/bench_WindowFrameBench [seconds per run]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Window/Window.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/Autoplayer.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 420;
  char folder[] = "/tmp/vorn-window-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  Platform::Storage::SetPersistentDataPath(folder);
  Platform::Sdk::Sandbox::Patch(
      {{"remoteConfig", {{"values", {{"level_order", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"}, {"ads_time", "100000"}}}}}});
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
  std::printf("%-20s %8s %10s %10s %10s\n", "level", "frames", "mean ms", "p99 ms", "goal ms");
  for (auto& [level, times] : frames) {
    double sum = 0;
    for (double t : times) sum += t;
    std::sort(times.begin(), times.end());
    const double p99 = times[std::min(times.size() - 1, static_cast<size_t>(static_cast<double>(times.size()) * 0.99))];
    std::printf("%-20s %8zu %10.2f %10.2f %10.1f\n", level.c_str(), times.size(), sum / static_cast<double>(times.size()),
                p99, 1000.0 / 60);
  }
  Platform::Player::Quit();
  return 0;
}
