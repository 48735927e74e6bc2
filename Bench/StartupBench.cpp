// Start-up: from loading the first scene of a freshly started app (empty data folder) to the main
// menu context, in processor time and in simulated frames. And one save of the game state against a
// bare write + fsync + rename of the same bytes, the least a safe save can cost.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <any>
#include <cstdio>
#include <string>

#include "Bench/FrameStats.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Time/TimeState.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Scenes/SceneNames.h"

namespace {

using Platform::Player;
using Vorn::Context::GameContext;

const VornBench::DataFolderCleanup cleanup;

void StartupToMenu(benchmark::State& state) {
  double frames = 0;
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    VornBench::FreshProcess(1);
    Vorn::Scenes::RegisterAll();
    bool menu = false;
    // The menu context may give way to the first level's transition within the same frame.
    Vorn::Events::VornBus::SetTap([&menu](const Vorn::Events::PublishRecord& record) {
      if (record.key != Vorn::Events::ContextEvents::ON_CONTEXT_CHANGE.key || !record.payload) return;
      const auto* context = std::any_cast<GameContext>(record.payload);
      if (context && *context == GameContext::MainMenu) menu = true;
    });
    state.ResumeTiming();
    Platform::SceneLoader::LoadScene(Vorn::Scenes::FirstScene);
    const long first = Platform::TimeState::Get().frameCount;
    if (!Player::RunUntil([&menu] { return menu; }, 30)) {
      state.SkipWithError("the main menu never came");
      return;
    }
    state.PauseTiming();
    frames = static_cast<double>(Platform::TimeState::Get().frameCount - first);
    simulated = Platform::TimeState::Get().unscaledTime;
    Player::Reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["simulated_s"] = simulated;
}
BENCHMARK(StartupToMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

void SaveGame(benchmark::State& state) {
  VornBench::FreshProcess(1);
  for (auto _ : state) {
    if (!Vorn::Data::DataService::SaveData()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(SaveGame)->Unit(benchmark::kMicrosecond);

// The same bytes written to a temporary file, flushed to disk and renamed over the target; with
// `syncFolder`, the folder is flushed too, so the rename itself survives a power cut (as the save does).
void BareWrite(benchmark::State& state, bool syncFolder) {
  VornBench::FreshProcess(1);
  const std::string text = Vorn::Data::WriteDataModel(Vorn::Data::DataView::Data());
  const std::string path = Platform::Storage::Combine(VornBench::DataFolder(), "bare.vrn");
  const std::string temp = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0 && ::close(fd) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
    if (ok && syncFolder) {
      const int folder = ::open(VornBench::DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ok = folder >= 0 && ::fsync(folder) == 0 && ::close(folder) == 0;
    }
    if (!ok) state.SkipWithError("the bare write failed");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
void BareWriteFsyncRename(benchmark::State& state) { BareWrite(state, false); }
void BareWriteFsyncRenameSyncFolder(benchmark::State& state) { BareWrite(state, true); }
BENCHMARK(BareWriteFsyncRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWriteFsyncRenameSyncFolder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
