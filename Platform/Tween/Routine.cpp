/*
 * Keeps the running routines in one shared list and steps them from a single player hook. Start
 * adds a state to the list and runs its first step at once; after that, each frame runs a copy of
 * the list. The list owns the states and a Routine handle only observes one, so a handle to a
 * dropped routine reports that it is not running.
 */
#include "Platform/Tween/Routine.h"

#include <algorithm>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"

namespace Platform::Tweening {

struct Routine::State {
  Ref<Object> owner;
  Step step;
  bool running = true;
};

namespace {

struct Runner {
  std::vector<std::shared_ptr<Routine::State>> routines;
  bool hooked = false;
};

Runner& R() {
  static Runner runner;
  return runner;
}

// The flag is cleared as well as the entry erased, because the copy being walked by RunAll may
// still hold this state.
void Drop(Routine::State& s) {
  s.running = false;
  auto& list = R().routines;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &s; }), list.end());
}

bool OwnerLive(const Routine::State& s) {
  Object* o = s.owner.get();
  if (!o) return false;
  if (auto* c = dynamic_cast<Component*>(o)) return c->sceneObject() && c->sceneObject()->activeInHierarchy();
  if (auto* g = dynamic_cast<SceneObject*>(o)) return g->activeInHierarchy();
  return true;
}

// Runs one step; the routine ends when it is done or throws.
void Run(const std::shared_ptr<Routine::State>& s) {
  if (!s->running) return;
  if (!OwnerLive(*s)) {
    Drop(*s);
    return;
  }
  // Stays true when the step throws, so a failed routine is dropped too.
  bool done = true;
  try {
    done = s->step();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception");
  }
  // The step may have stopped its own routine, which is then already dropped.
  if (done && s->running) Drop(*s);
}

// Lives inside the player's update hook; a reset of the player drops the routines of the old run.
struct HookGuard {
  ~HookGuard() {
    for (auto& s : R().routines) s->running = false;
    R().routines.clear();
    R().hooked = false;
  }
};

void RunAll() {
  // Steps may start or stop routines, which would invalidate iterators into the live list.
  const auto snapshot = R().routines;
  for (const auto& s : snapshot) Run(s);
}

void EnsureHooked() {
  if (R().hooked) return;
  R().hooked = true;
  auto guard = std::make_shared<HookGuard>();
  Player::AddHook(LoopStage::FrameStep, [guard] { RunAll(); });
}

}  // namespace

Routine Routine::Start(Ref<Object> owner, Step step) {
  EnsureHooked();
  auto s = std::make_shared<State>();
  s->owner = owner;
  s->step = std::move(step);
  R().routines.push_back(s);
  // This may already finish the routine; the returned handle then reports false.
  Run(s);
  return Routine(s);
}

void Routine::Stop() const {
  if (auto s = state.lock()) Drop(*s);
}

bool Routine::IsRunning() const {
  auto s = state.lock();
  return s && s->running && OwnerLive(*s);
}

}  // namespace Platform::Tweening
