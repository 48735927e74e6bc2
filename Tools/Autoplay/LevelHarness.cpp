/*
 * Hosts the level framework in a small scene of its own and drives the frame loop around one
 * level. Load builds the host on first use and asks for the level, RunUntilEnd and RunFor step
 * frames, and Unload asks the framework to take the level away. Meanwhile the bus tap feeds
 * OnPublish, which fills `started`, `ends` and `records`; the stepping conditions and LeftOnBus
 * read their answers from these.
 */
#include "Tools/Autoplay/LevelHarness.h"

#include <algorithm>
#include <any>
#include <set>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Level/LevelManager.h"
#include "Runtime/Game/Level/LevelView.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"

namespace Vorn::Autoplay {
namespace {

using Events::LevelEvents;
using Events::VornBus;

constexpr const char* kHostScene = "LevelHarnessHost";

// The transition the level framework plays around loads: short "show" and "hide" states.
std::shared_ptr<const Platform::AnimatorController> TransitionController() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = Game::Levels::Common::kBaseLayer;
  layer.states = {Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("show", 0.05f),
                  Platform::AnimatorState("hide", 0.05f)};
  controller->layers.push_back(layer);
  return controller;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a record can
// be tried against several message types. The match is exact: the payload must hold a shared_ptr
// to T itself.
template <class T>
std::shared_ptr<T> Message(const Events::PublishRecord& record) {
  if (!record.payload) return nullptr;
  if (const auto* message = std::any_cast<std::shared_ptr<T>>(record.payload)) return *message;
  return nullptr;
}

}  // namespace

LevelHarness::LevelHarness() : hostScene(kHostScene) {
  // The tap captures `this`, which is why the destructor clears it and the class can't be copied.
  VornBus::SetTap([this](const Events::PublishRecord& record) { OnPublish(record); });
}

LevelHarness::~LevelHarness() {
  // Cleared before the manager is disposed, so whatever is published from here on no longer
  // reaches this object.
  VornBus::SetTap(nullptr);
  if (manager) manager->Dispose();
}

void LevelHarness::OnPublish(const Events::PublishRecord& record) {
  // Recorded before the channel check, because LeftOnBus needs the publishes on the other channels
  // that are dropped below.
  records.push_back({record.channel, record.key, record.stored, record.description});
  if (record.channel != Events::BusChannel::Typed) return;
  if (auto end = Message<LevelEvents::OnLevelEnd>(record)) ends.push_back({end->Result, end->ShowDelay});
  if (Message<LevelEvents::OnLevelStart>(record)) started = true;
}

bool LevelHarness::Load(const std::string& sceneName, double limitSeconds) {
  levelScene = sceneName;
  // Reset before the load is requested, so a start message from an earlier play can't satisfy the
  // wait below, while one published during the request still counts.
  started = false;
  if (!manager) {
    Platform::SceneLoader::Register(hostScene, [](Platform::Scene& scene) {
      Platform::SceneObject* transition = scene.CreateSceneObject("Transition");
      transition->AddComponent<Platform::Animator>(TransitionController());
      transition->SetActive(false);
      scene.CreateSceneObject("Levels")->AddComponent<Game::Level::LevelView>();
    });
    Platform::Scene* host = Platform::SceneLoader::LoadScene(hostScene, Platform::LoadMode::Additive);
    if (!host) return false;
    auto* view = host->FindFirst<Game::Level::LevelView>();
    for (const auto& object : host->Objects()) {
      if (auto* animator = object->Get<Platform::Animator>()) {
        view->transitionObj = object.get();
        view->transitionAnim = animator;
      }
    }
    view->levelDatas = {{0, sceneName}};
    manager = std::make_shared<Game::Level::LevelManager>(view, nullptr);
    manager->SetSubscriptions();
    manager->Initialize();  // asks for the level load
  } else {
    VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  }
  // Both conditions are needed: the start message alone doesn't show that the scene is loaded, nor
  // the scene that the level has started.
  return Platform::Player::RunUntil(
      [&] { return started && Platform::SceneLoader::GetSceneByName(levelScene) != nullptr; }, limitSeconds);
}

bool LevelHarness::RunUntilEnd(double limitSeconds, const std::function<void()>& eachFrame) {
  return Platform::Player::RunUntil(
      [&] {
        // Tested before the callback, so a bot gets no further turn once an end message is in.
        if (!ends.empty()) return true;
        if (eachFrame) eachFrame();
        return false;
      },
      limitSeconds);
}

void LevelHarness::RunFor(double seconds, const std::function<void()>& eachFrame) {
  if (!eachFrame) {
    Platform::Player::RunFor(seconds);
    return;
  }
  // The condition never becomes true, so the time limit is what ends the run; the condition serves
  // only to call `eachFrame`.
  Platform::Player::RunUntil(
      [&] {
        eachFrame();
        return false;
      },
      seconds);
}

bool LevelHarness::Unload(double limitSeconds) {
  bool unloaded = false;
  auto unload = std::make_shared<LevelEvents::OnLevelJustUnload>();
  // Index 0 is the single entry that Load put into `levelDatas`.
  unload->levelIndex = 0;
  unload->OnCompleteCallback = [&unloaded] { unloaded = true; };
  VornBus::Publish(unload);
  const bool done = Platform::Player::RunUntil([&] { return unloaded; }, limitSeconds);
  // One more frame: objects marked during the unload's frame are destroyed at its end.
  Platform::Player::Step();
  return done && Platform::SceneLoader::GetSceneByName(levelScene) == nullptr;
}

std::optional<LevelHarness::EndMessage> LevelHarness::End() const {
  if (ends.empty()) return std::nullopt;
  return ends.front();
}

std::vector<std::pair<std::string, int>> LevelHarness::LeftOnBus(const std::vector<std::string>& prefixes) {
  // A set, because a topic published many times must be checked once: the first check already
  // empties it.
  std::set<std::string> candidates;
  for (const Record& record : records) {
    if (!record.stored || record.channel == Events::BusChannel::Typed) continue;
    for (const auto& prefix : prefixes) {
      // rfind with position 0 tests only the start of the key, so "duck_events." matches
      // "duck_events.shot" but not "my.duck_events.shot".
      if (record.key.rfind(prefix, 0) == 0) candidates.insert(record.key);
    }
  }
  std::vector<std::pair<std::string, int>> left;
  for (const std::string& key : candidates) {
    // A handler without payload takes every stored entry of the topic, with payload or not.
    int held = 0;
    const Events::Topic<> topic(key);
    const auto id = Events::HandlerId::Unique();
    // Subscribing hands over the stored entries at once, one call each, so three held messages
    // give 3. The handler refers to the local `held` and so must be unsubscribed before this pass
    // of the loop ends.
    VornBus::Subscribe(topic, id, [&held] { ++held; });
    VornBus::Unsubscribe(topic, id);
    if (held > 0) left.emplace_back(key, held);
  }
  return left;
}

}  // namespace Vorn::Autoplay
