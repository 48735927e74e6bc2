// The red-green level's frame with a field of N computer runners. In the waking mode every runner is
// active and running all the time (never queued for the doll, sent back before the finish line), so
// the frame carries N moving runners; in the parked mode all but the level's first six stay inactive,
// which should cost nothing per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "Bench/FrameStats.h"
#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Levels/RedGreen/RedGreenScene.h"
#include "Levels/RedGreen/RedGreenSceneData.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Tools/Autoplay/LevelHarness.h"

namespace {

namespace RG = Vorn::Game::Levels::RedGreenLight;
using Platform::Player;

const VornBench::DataFolderCleanup cleanup;

constexpr int kFrames = 1200;  // twenty seconds of play per field size
constexpr float kBackZ = -8.0f;

// Keeps every runner of the field running.
class FieldWaker : public Platform::Component {
 public:
  Platform::Ref<RG::RedGreenAIManager> manager;

  void Start() override {
    for (const auto& runner : manager->ais) {
      runner->bossManager = nullptr;
      runner->sceneObject()->SetActive(true);
      runner->SetCanMove(true);
    }
  }
  void PhysicsStep() override {
    for (const auto& runner : manager->ais) {
      if (!runner) continue;
      Platform::Transform* t = runner->transform();
      if (t->position().z > RG::RedGreenPlayerBehaviour::kFinishZ - 2) t->SetPosition({t->position().x, 0, kBackZ});
      runner->PlayerMovement(true);
    }
  }
};

// The level's data with `runners` computer runners on a grid behind the start line.
void RegisterField(int runners, bool wake) {
  Platform::SceneLoader::Register(RG::kRedGreenSceneName, [runners, wake](Platform::Scene& scene) {
    auto data = RG::LoadRedGreenSceneData();
    if (!data) return;
    const RG::RunnerData model = data->ais.front();
    data->ais.clear();
    for (int i = 0; i < runners; ++i) {
      RG::RunnerData runner = model;
      runner.id = i + 1;
      runner.position = {-12.0f + 0.8f * static_cast<float>(i % 31), 0, kBackZ + 0.25f * static_cast<float>(i / 31)};
      data->ais.push_back(runner);
    }
    RG::BuildRedGreenScene(scene, *data);
    if (wake) {
      scene.CreateSceneObject("FieldWaker")->AddComponent<FieldWaker>()->manager =
          scene.FindFirst<RG::RedGreenAIManager>();
    }
  });
}

void Field(benchmark::State& state, bool wake) {
  VornBench::FreshProcess(3);
  RegisterField(static_cast<int>(state.range(0)), wake);
  Vorn::Autoplay::LevelHarness harness;
  if (!harness.Load(RG::kRedGreenSceneName)) {
    state.SkipWithError("the level did not load");
    return;
  }
  Player::Step();
  for (auto _ : state) Player::Step();
  state.counters["runners"] = static_cast<double>(state.range(0));
  harness.Unload();
  Player::Reset();
}

void Running(benchmark::State& state) { Field(state, true); }
void Parked(benchmark::State& state) { Field(state, false); }

BENCHMARK(Running)->Arg(50)->Arg(100)->Arg(456)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Parked)->Arg(8)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
