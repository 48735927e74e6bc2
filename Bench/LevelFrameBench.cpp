// The cost of a level's frames (the main thread's processor time), each level played by its bot:
// through the level harness (the level alone), and inside the whole game (shell, popups and services
// around it, the autoplayer going from level to level). Frames that build or unload a level's scene are
// loading, not play, and are left out of the per-level figures.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "Bench/FrameStats.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/TimeState.h"
#include "Scenes/SceneNames.h"
#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace {

using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::Autoplayer;
using Vorn::Autoplay::BotFactory;
using Vorn::Autoplay::LevelHarness;
using VornBench::FrameStats;

const VornBench::DataFolderCleanup cleanup;

constexpr double kLevelLimitSeconds = 120;
constexpr double kGameSeconds = 600;

bool IsLoaded(const std::string& scene) { return SceneLoader::GetSceneByName(scene) != nullptr; }

// One play of the level by its winning bot, from the level start to one second after its end.
void HarnessPlay(benchmark::State& state, const std::string& scene, const BotFactory& factory) {
  FrameStats frames;
  for (auto _ : state) {
    VornBench::FreshProcess(7);
    Vorn::Scenes::RegisterAll();
    LevelHarness harness;
    if (!harness.Load(scene)) {
      state.SkipWithError("the level did not load");
      return;
    }
    auto bot = factory(true);
    const double end = Platform::TimeState::Get().unscaledTime + kLevelLimitSeconds;
    double after = -1;
    while (Platform::TimeState::Get().unscaledTime < end) {
      bot->FrameStep();
      frames.Add(VornBench::TimedStep());
      if (after < 0 && harness.EndCount() > 0) after = Platform::TimeState::Get().unscaledTime + 1.0;
      if (after >= 0 && Platform::TimeState::Get().unscaledTime >= after) break;
    }
    harness.Unload();
  }
  frames.Report(state);
}

// The whole game played by the autoplayer for kGameSeconds, once for every benchmark of this family.
struct GameRun {
  std::map<std::string, FrameStats> levels;
  FrameStats all;         // every frame of level play
  FrameStats everything;  // every frame of the run, loading included
};

const GameRun& PlayWholeGame() {
  static const GameRun run = [] {
    GameRun result;
    VornBench::FreshProcess(1);
    Vorn::Scenes::RegisterAll();
    SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
    Autoplayer autoplayer(true, [](const std::string&) {});
    autoplayer.AddAllBots();
    // The bots stand in for the player's fingers: the time they spend thinking (searching for an aim,
    // scanning the scene) is theirs, not the game's, so the autoplayer runs between frames, outside the
    // timed step, as the level harness runs its bot.
    const auto bots = Autoplayer::AllBots();
    while (Platform::TimeState::Get().unscaledTime < kGameSeconds) {
      std::string before;
      for (const auto& [scene, factory] : bots) {
        if (IsLoaded(scene)) before = scene;
      }
      autoplayer.FrameStep();
      const double took = VornBench::TimedStep();
      result.everything.Add(took);
      if (!before.empty() && IsLoaded(before)) {
        result.levels[before].Add(took);
        result.all.Add(took);
      }
    }
    Player::Reset();
    return result;
  }();
  return run;
}

void InGame(benchmark::State& state, const std::string& scene) {
  for (auto _ : state) benchmark::DoNotOptimize(PlayWholeGame());
  const GameRun& run = PlayWholeGame();
  auto found = run.levels.find(scene);
  if (found == run.levels.end()) {
    state.SkipWithError("the level was not played within the run");
    return;
  }
  found->second.Report(state);
}

void InGameAllLevels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlayWholeGame());
  PlayWholeGame().all.Report(state);
}

void InGameEveryFrame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlayWholeGame());
  PlayWholeGame().everything.Report(state);
}

const bool registered = [] {
  for (const auto& [scene, factory] : Autoplayer::AllBots()) {
    benchmark::RegisterBenchmark(("Harness/" + scene).c_str(), [scene = scene, factory = factory](benchmark::State& s) {
      HarnessPlay(s, scene, factory);
    })->Iterations(1)->Unit(benchmark::kMillisecond);
  }
  for (const auto& [scene, factory] : Autoplayer::AllBots()) {
    benchmark::RegisterBenchmark(("Game/" + scene).c_str(), [scene = scene](benchmark::State& s) { InGame(s, scene); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Game/AllLevels", InGameAllLevels)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Game/EveryFrame", InGameEveryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
