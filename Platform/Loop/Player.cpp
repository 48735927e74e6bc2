#include "Platform/Loop/Player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"
#include "Platform/DI/ScopeRunner.h"
#include "Platform/Log/Fence.h"
#include "Platform/Loop/StepNotes.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneGeneration.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Clock.h"
#include "Platform/Time/TimeState.h"

namespace Platform {
namespace {

struct Hook {
  Player::HookId id;
  LoopStage stage;
  int order;
  std::function<void()> action;
  bool removed = false;
};

using HookPtr = std::shared_ptr<Hook>;
constexpr std::size_t kStages = static_cast<std::size_t>(LoopStage::Quit) + 1;

struct State {
  // Per stage, in running order (order, then registration).
  std::array<std::vector<HookPtr>, kStages> hooks;
  // The hooks due in each RunHooks under way (one per nesting depth), kept to reuse their memory.
  std::deque<std::vector<HookPtr>> due;
  std::size_t depth = 0;
  int nextId = 1;
  float frameDelta = 1.0f / 60.0f;
  double fixedAccumulator = 0;
  bool paused = false;
  bool quitting = false;
};

State& S() {
  // Never destroyed: scenes torn down at exit still remove their hooks here.
  static State* s = new State();
  return *s;
}

std::vector<std::function<void()>>& ResetHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

void RunHooks(LoopStage stage) {
  State& s = S();
  const auto& hooks = s.hooks[static_cast<std::size_t>(stage)];
  if (hooks.empty()) return;
  if (s.due.size() <= s.depth) s.due.resize(s.depth + 1);
  // The hooks registered now (a hook added meanwhile waits for the next run of its stage).
  std::vector<HookPtr>& due = s.due[s.depth];
  due.assign(hooks.begin(), hooks.end());
  ++s.depth;
  for (const HookPtr& h : due) {
    // A hook removed by an earlier one this frame does not run.
    if (!h->removed) Fence(h->action);
  }
  --s.depth;
  S().due[S().depth].clear();
}

using ComponentList = std::vector<Ref<Component>>;

// The enabled components of the active objects of every loaded scene, in scene, object and component
// order; made again only when the scenes have changed since it was made.
struct LiveList {
  std::uint64_t madeAt = 0;
  std::shared_ptr<const ComponentList> list;
  std::uint64_t allStartedAt = 0;  // the list of this generation has no component waiting for Start
  // Per step (fixed, frame, late): the live components that have it, made from `list` and made again
  // when it changes or more components were found to leave a step to the base.
  struct StepList {
    std::uint64_t madeAt = 0, notedAt = 0;
    std::shared_ptr<const ComponentList> list;
  };
  std::array<StepList, 3> steps;
};

LiveList& Live() {
  static LiveList* live = new LiveList();  // never destroyed, as the state above
  return *live;
}

// The list stays Live().list's until the next change; a pass keeps its own copy of the pointer.
const std::shared_ptr<const ComponentList>& LiveComponents() {
  LiveList& live = Live();
  if (live.list && live.madeAt == SceneGeneration::Current()) return live.list;
  auto list = std::make_shared<ComponentList>();
  for (Scene* scene : SceneLoader::Loaded()) {
    for (const auto& object : scene->Objects()) {
      if (object->IsPendingDestroy() || !object->activeInHierarchy()) continue;
      // The transform (always first) has no callbacks.
      for (std::size_t i = 1; i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        if (c->enabled()) list->emplace_back(c);
      }
    }
  }
  live.list = std::move(list);
  live.madeAt = SceneGeneration::Current();
  return live.list;
}

// The live components that have `step`, as far as is known.
const std::shared_ptr<const ComponentList>& StepComponents(StepNotes::Step step) {
  const ComponentList& live = *LiveComponents();
  LiveList::StepList& kept = Live().steps[std::countr_zero(static_cast<unsigned>(step))];
  if (kept.list && kept.madeAt == Live().madeAt && kept.notedAt == StepNotes::FoundLeft()) return kept.list;
  auto list = std::make_shared<ComponentList>();
  for (const auto& ref : live) {
    if (!StepNotes::Leaves(*ref.Unchecked(), step)) list->push_back(ref);
  }
  kept = {Live().madeAt, StepNotes::FoundLeft(), std::move(list)};
  return kept.list;
}

// Calls `call` on each live component (with `step`, on those that have that step). The list is the one
// of the moment the pass starts (a component added during the pass waits for the next); one removed,
// disabled or deactivated meanwhile is skipped. While the scenes have not changed since the list was
// made, every entry is known to be live.
template <class F>
void ForEachComponent(F&& call, std::optional<StepNotes::Step> step = std::nullopt) {
  const std::shared_ptr<const ComponentList> list = step ? StepComponents(*step) : LiveComponents();
  const std::uint64_t madeAt = Live().madeAt;
  for (const auto& ref : *list) {
    Component* c = SceneGeneration::Current() == madeAt ? ref.Unchecked() : ref.get();
    if (!c || (step && StepNotes::Leaves(*c, *step))) continue;
    if (SceneGeneration::Current() == madeAt || c->isActiveAndEnabled()) Fence([&] { call(*c); });
  }
}

}  // namespace

Player::HookId Player::AddHook(LoopStage stage, std::function<void()> action, int order) {
  const HookId id = S().nextId++;
  auto& hooks = S().hooks[static_cast<std::size_t>(stage)];
  auto at = std::upper_bound(hooks.begin(), hooks.end(), order, [](int o, const HookPtr& h) { return o < h->order; });
  hooks.insert(at, std::make_shared<Hook>(Hook{id, stage, order, std::move(action)}));
  return id;
}

void Player::RemoveHook(HookId id) {
  for (auto& hooks : S().hooks) {
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const HookPtr& h) { return h->id == id; });
    if (it == hooks.end()) continue;
    (*it)->removed = true;
    hooks.erase(it);
    return;
  }
}

float Player::frameDelta() { return S().frameDelta; }
void Player::SetFrameDelta(float seconds) { S().frameDelta = std::max(1e-4f, seconds); }

void Player::Step() {
  auto& time = TimeState::Get();
  const float unscaled = S().frameDelta;
  time.unscaledDeltaTime = unscaled;
  time.deltaTime = unscaled * time.timeScale;
  time.unscaledTime += unscaled;
  time.time += time.deltaTime;
  time.frameCount += 1;
  Clock::Tick(unscaled);

  // 1. Results handed back from workers and SDKs. Simulated frames pass far faster than real time,
  // so the frame waits for the worker's jobs: a job started in one frame hands its result back at
  // the start of the next, and a run is deterministic.
  Worker::WaitIdle();
  MainThread::Drain();

  // 2. Start phase.
  SceneLoader::AdvanceOperations();
  // While the scenes have not changed since every live component started, there is no Start to run.
  if (Live().allStartedAt != SceneGeneration::Current()) {
    ForEachComponent([](Component& c) {
      if (!c.started) {
        c.started = true;
        c.Start();
      }
    });
    // A Start that changed the scenes (a component added, an object made) leaves the pass for next frame.
    if (Live().madeAt == SceneGeneration::Current()) Live().allStartedAt = Live().madeAt;
  }
  Fence([] { DI::ScopeRunner::RunStartPhase(); });
  RunHooks(LoopStage::Start);

  // 3. Fixed steps.
  S().fixedAccumulator += time.deltaTime;
  while (S().fixedAccumulator >= time.fixedDeltaTime - 1e-7) {
    S().fixedAccumulator -= time.fixedDeltaTime;
    time.inFixedTimeStep = true;
    ForEachComponent([](Component& c) {
      if (c.started) c.PhysicsStep();
    }, StepNotes::kPhysicsStep);
    Fence([] { DI::ScopeRunner::RunPhysicsTick(); });
    RunHooks(LoopStage::PhysicsTick);
    RunHooks(LoopStage::Physics);
    time.inFixedTimeStep = false;
  }

  // 4. Input.
  RunHooks(LoopStage::Input);

  // 5. FrameStep.
  ForEachComponent([](Component& c) {
    if (c.started) c.FrameStep();
  }, StepNotes::kFrameStep);
  Fence([] { DI::ScopeRunner::RunTick(); });
  RunHooks(LoopStage::FrameStep);

  // 6. Tweens.
  RunHooks(LoopStage::Tween);

  // 7. Late update and end of frame.
  ForEachComponent([](Component& c) {
    if (c.started) c.LateFrameStep();
  }, StepNotes::kLateStep);
  RunHooks(LoopStage::LateFrameStep);
  RunHooks(LoopStage::EndOfFrame);
  SceneLoader::FlushDestroyed();
}

void Player::RunFor(double seconds) {
  const double end = TimeState::Get().unscaledTime + seconds - 1e-9;
  while (TimeState::Get().unscaledTime < end) Step();
}

bool Player::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  const double end = TimeState::Get().unscaledTime + limitSeconds;
  while (!done()) {
    if (TimeState::Get().unscaledTime >= end) return false;
    Step();
  }
  return true;
}

void Player::SetPaused(bool paused) {
  S().paused = paused;
  ForEachComponent([paused](Component& c) { c.OnAppPause(paused); });
}

void Player::SetFocus(bool focused) {
  ForEachComponent([focused](Component& c) { c.OnAppFocus(focused); });
}

bool Player::IsPaused() { return S().paused; }

void Player::Quit() {
  if (S().quitting) return;
  S().quitting = true;
  ForEachComponent([](Component& c) { c.OnAppQuit(); });
  RunHooks(LoopStage::Quit);
  SceneLoader::UnloadAll();
}

bool Player::IsQuitting() { return S().quitting; }

void Player::Reset() {
  SceneLoader::UnloadAll();
  S() = State{};
  Live() = LiveList{};
  MainThread::Clear();
  TimeState::Reset();
  Clock::Reset();
  for (const auto& handler : ResetHandlers()) Fence(handler);
}

void Player::Shutdown() { Reset(); }

void Player::AddResetHandler(std::function<void()> action) { ResetHandlers().push_back(std::move(action)); }

}  // namespace Platform
