/*
 * Answers level messages from the bus by loading and unloading level scenes. A load or unload
 * request plays the transition's show state, changes the scene once that has played through, then
 * switches the context and plays hide. RunTransition carries both steps by polling the animator on
 * every update and running a follow-up at the end of the state. The "just" handlers change the
 * scene without a transition and report through the message's callback. Level positions index the
 * view's list, which SetLevelOrder rearranges once at start, and wrap around its size.
 */
#include "Runtime/Game/Level/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Platform/Rx/EveryUpdate.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/Ad/IAdService.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Level {
namespace {

using Context::GameContext;
using Context::VornContext;
using Events::VornBus;
using Utils::SceneUtils;
using Utils::VornLogger;
using Unit = Platform::Rx::Unit;
using Error = Platform::Rx::Error;

constexpr int kTransitionLayer = 0;
constexpr int kFreshSurvivorCount = 456;

/// `value` modulo `count`, never negative; 0 when there is nothing to count.
int PositionIn(int value, int count) {
  // Also keeps the remainder below from dividing by zero.
  if (count <= 0) return 0;
  // The remainder takes the sign of the dividend: -1 % 10 is -1, and adding the count gives
  // position 9.
  const int r = value % count;
  return r < 0 ? r + count : r;
}

std::string ToLower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each char is taken as
  // unsigned.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

LevelManager::LevelManager(Platform::Ref<LevelView> view, std::shared_ptr<SDK::Ad::IAdService> ads)
    : levelView(std::move(view)), adService(std::move(ads)) {}

int LevelManager::LevelIndex() const { return Data::DataView::Data().CurrentLevel; }

int LevelManager::ModdedLevelIndex() const {
  const int count = levelView ? static_cast<int>(levelView->levelDatas.size()) : 0;
  return PositionIn(LevelIndex(), count);
}

int LevelManager::PreviousLevelIndex() const {
  const int count = levelView ? static_cast<int>(levelView->levelDatas.size()) : 0;
  return PositionIn(_previousLevelIndex, count);
}

void LevelManager::Initialize() {
  _showAnimHash = Platform::Animator::StringToHash("show");
  _hideAnimHash = Platform::Animator::StringToHash("hide");
  // The hashes and the order must be in place before the publish, because the load it asks for
  // plays the show state and looks up its level in the ordered list.
  SetLevelOrder();
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
}

void LevelManager::SetSubscriptions() {
  VornBus::Subscribe(this, &LevelManager::LoadLevel);
  VornBus::Subscribe(this, &LevelManager::UnloadLevel);
  VornBus::Subscribe(this, &LevelManager::JustLoadScene);
  VornBus::Subscribe(this, &LevelManager::JustUnloadScene);
  VornBus::Subscribe(this, &LevelManager::GetLevelData);
}

void LevelManager::Dispose() { _disposable.Dispose(); }

void LevelManager::SetLevelOrder() {
  if (!levelView) return;
  const auto& editorLevels = levelView->levelDatas;
  const std::vector<int>& order = Data::DataView::Data().LevelOrder;
  std::vector<LevelData> ordered;
  // Ids that match no editor level are skipped, and a repeated id repeats its level. With editor
  // indices 1, 2, 3 and the order 3, 1, 9, the result is 3, 1.
  for (int id : order) {
    auto it = std::find_if(editorLevels.begin(), editorLevels.end(), [id](const LevelData& l) { return l.index == id; });
    if (it != editorLevels.end()) ordered.push_back(*it);
  }
  if (ordered.empty()) {
    // Every level position divides by the number of levels: keep the editor's list rather than none.
    VornLogger::LogError(fmt::format("Level order [{}] names no level; playing the editor's level list",
                                     fmt::join(order, ", ")));
    return;
  }
  // Levels the order does not name drop out here, so later positions wrap around the shorter list.
  levelView->levelDatas = std::move(ordered);
}

const LevelData* LevelManager::LevelAt(int position) const {
  if (!levelView || levelView->levelDatas.empty()) {
    VornLogger::LogError("There is no level to play: the level list is empty");
    return nullptr;
  }
  const auto& levels = levelView->levelDatas;
  // Points into levelDatas, so it holds only until that list is replaced.
  return &levels[PositionIn(position, static_cast<int>(levels.size()))];
}

void LevelManager::LoadLevel(const std::shared_ptr<LevelEvents::OnLevelLoad>&) {
  if (_isLevelLoadUnderWay) {
    VornLogger::LogWarning("A level is already loading; the new level load is ignored");
    return;
  }
  auto& data = Data::DataView::Data();
  // The first level starts with a full count, as does any level reached with one survivor or none:
  // at level 3 a count of 120 stays, a count of 1 becomes 456.
  if (data.CurrentLevel == 0 || data.SurvivorCount <= 1) data.SurvivorCount = kFreshSurvivorCount;
  _isLoading = true;
  VornContext::CreateContext(GameContext::Transition);
  // Kept for UnloadLevel, which must find this scene even after CurrentLevel has moved on. With 10
  // levels and CurrentLevel 12, position 2 is stored and still used when CurrentLevel is 13.
  _previousLevelIndex = ModdedLevelIndex();
  _isLevelLoadUnderWay = true;

  RunTransition(_showAnimHash, [this] {
    const LevelData* level = LevelAt(ModdedLevelIndex());
    if (!level) {
      // Without this, every later load request would be ignored as if one were still running.
      _isLevelLoadUnderWay = false;
      return;
    }
    // Copied because the load finishes later, when a pointer into the list may no longer hold.
    const LevelData loaded = *level;
    SceneUtils::LoadSceneAsync(loaded.sceneName)
        .Subscribe(
            [this, loaded](const Unit&) {
              // Cleared before the announcements, so a load requested from here on is accepted.
              _isLevelLoadUnderWay = false;
              PublishLevelStart(loaded);
              VornContext::CreateContext(GameContext::Inlevel);
              HideTransition();
              // Happens once per manager, after the first scene loaded behind the transition.
              if (!_isFirstRewardedLoaded) {
                if (adService) adService->FirstLoadRewarded();
                _isFirstRewardedLoaded = true;
              }
            },
            [this](const Error& error) {
              _isLevelLoadUnderWay = false;
              VornLogger::LogError(fmt::format("Failed to load scene: {0}", error.message));
            });
  });
}

void LevelManager::UnloadLevel(const std::shared_ptr<LevelEvents::OnLevelUnload>&) {
  // Makes RunTransition publish the unload message instead of the load one.
  _isLoading = false;
  VornContext::CreateContext(GameContext::Transition);
  RunTransition(_showAnimHash, [this] {
    const LevelData* level = LevelAt(PreviousLevelIndex());
    if (!level) return;
    SceneUtils::UnloadSceneAsync(level->sceneName)
        .Subscribe(
            [this](const Unit&) {
              VornContext::CreateContext(GameContext::MainMenu);
              HideTransition();
            },
            [](const Error& error) { VornLogger::LogError(fmt::format("Failed to unload scene: {0}", error.message)); });
  });
}

// Loads the current level without resetting survivors or touching _previousLevelIndex. The
// callback comes last, after the level start and the context change, and does not run when the
// load fails.
void LevelManager::JustLoadScene(const std::shared_ptr<LevelEvents::OnLevelJustLoad>& message) {
  _onCompleteCallback = message->OnCompleteCallback;
  const LevelData* level = LevelAt(ModdedLevelIndex());
  if (!level) return;
  const LevelData loaded = *level;
  SceneUtils::LoadSceneAsync(loaded.sceneName)
      .Subscribe(
          [this, loaded](const Unit&) {
            PublishLevelStart(loaded);
            VornContext::CreateContext(GameContext::Inlevel);
            if (_onCompleteCallback) _onCompleteCallback();
          },
          [](const Error& error) { VornLogger::LogError(fmt::format("Failed to load scene: {0}", error.message)); });
}

void LevelManager::JustUnloadScene(const std::shared_ptr<LevelEvents::OnLevelJustUnload>& message) {
  _onCompleteCallback = message->OnCompleteCallback;
  // The message's index may exceed the list: LevelAt wraps it, so 12 with 10 levels means position
  // 2.
  const LevelData* level = LevelAt(message->levelIndex);
  if (!level) return;
  SceneUtils::UnloadSceneAsync(level->sceneName)
      .Subscribe(
          [this](const Unit&) {
            if (_onCompleteCallback) _onCompleteCallback();
          },
          [](const Error& error) { VornLogger::LogError(fmt::format("Failed to unload scene: {0}", error.message)); });
}

void LevelManager::GetLevelData(const std::shared_ptr<LevelEvents::GetLevelData>& message) {
  const LevelData* level = LevelAt(message->LevelIndex);
  // The answer is given within this call; with an empty list OnData is not called.
  if (level && message->OnData) message->OnData(*level);
}

void LevelManager::PublishLevelStart(const LevelData& level) {
  auto start = std::make_shared<LevelEvents::OnLevelStart>();
  // The number is not wrapped while the scene is: with 10 levels, CurrentLevel 12 is announced as
  // 12 with the type of position 2.
  start->SetLevelNumber(Data::DataView::Data().CurrentLevel);
  start->SetLevelType(ToLower(level.sceneName));
  VornBus::Publish(start);
}

void LevelManager::HideTransition() {
  RunTransition(_hideAnimHash, [this] {
    // RunTransition switches the object on for each run, so it can be switched off only after hide
    // has ended.
    if (levelView && levelView->transitionObj) levelView->transitionObj->SetActive(false);
  });
}

void LevelManager::RunTransition(int stateHash, std::function<void()> followUp) {
  _disposable.Clear();  // the run before, if still watching, ends here
  if (levelView && levelView->transitionObj) levelView->transitionObj->SetActive(true);
  if (auto* anim = levelView ? levelView->transitionAnim.get() : nullptr) anim->Play(stateHash, kTransitionLayer, 0.0f);

  // Each watch keeps the state it waits for and whether it belongs to a load or an unload.
  const bool isLoading = _isLoading;
  // Shared with the callback so that it can end its own subscription, which exists only once
  // Subscribe has returned.
  auto watch = std::make_shared<Platform::Rx::Disposable>();
  *watch = Platform::Rx::EveryUpdate().Subscribe([this, stateHash, isLoading, followUp, watch](long) {
    auto* anim = levelView ? levelView->transitionAnim.get() : nullptr;
    if (!anim) return;
    const Platform::PlayingState state = anim->CurrentStateNow(kTransitionLayer);
    // The time alone is not enough: while hide is awaited, the animator may still report the
    // finished show state at 1.0, and only the hash tells them apart.
    if (state.shortNameHash != stateHash || state.normalizedTime < 1.0f) return;
    // Ended before the follow-up, so the follow-up runs once and may itself start the next run.
    watch->Dispose();
    followUp();
    // Follows every completed run, so a load publishes it after show and again after hide.
    if (isLoading) {
      VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoadCenter>());
    } else {
      VornBus::Publish(std::make_shared<LevelEvents::OnLevelUnloadCenter>());
    }
  });
  _disposable.Add(*watch);
}

}  // namespace Vorn::Game::Level
