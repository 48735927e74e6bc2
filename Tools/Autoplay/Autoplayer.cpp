/*
 * Chooses once a frame between two jobs by the game's context: on a result it writes the line and
 * taps next, otherwise it finds the loaded level scene and steps that level's bot. A new scene
 * name creates the bot and rearms the result line; a result destroys the bot and clears the name,
 * so the same scene can start again as a new level.
 */
#include "Tools/Autoplay/Autoplayer.h"

#include <fmt/format.h>

#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Scene/SceneNames.h"

namespace Vorn::Autoplay {
namespace {

using Context::GameContext;

// Whatever is not named here counts as a level, so another scene that stays loaded beside the
// levels has to be added.
bool IsShellScene(const std::string& name) {
  return name == Game::Scene::FirstScene || name == Game::Scene::GameScene || name == "KeepAcrossLoads";
}

/// The level scene loaded on top of the game scene, if any.
std::string LoadedLevelScene() {
  for (Platform::Scene* scene : Platform::SceneLoader::Loaded()) {
    if (!IsShellScene(scene->name())) return scene->name();
  }
  return {};
}

Platform::UI::Button* NextButton(bool success) {
  Platform::Scene* game = Platform::SceneLoader::GetSceneByName(Game::Scene::GameScene);
  if (!game) return nullptr;
  for (Platform::SceneObject* root : game->GetRootSceneObjects()) {
    const char* path = success ? "Popups/SuccessPopup/NextButton" : "Popups/FailPopup/NextButton";
    if (Platform::Transform* found = root->transform()->Find(path)) {
      return found->sceneObject()->Get<Platform::UI::Button>();
    }
  }
  return nullptr;
}

}  // namespace

Autoplayer::Autoplayer(bool aimAtWin, LineSink lineSink) : win(aimAtWin), sink(std::move(lineSink)) {}

void Autoplayer::AddBot(const std::string& sceneName, BotFactory factory) { factories[sceneName] = std::move(factory); }

void Autoplayer::FrameStep() {
  const GameContext context = Context::VornContext::CurrentContextType();
  if (context == GameContext::Success || context == GameContext::Fail) {
    transitionFrames = 0;
    OnResult(context == GameContext::Success);
    return;
  }
  // A transition that never ends means the level's scene could not be loaded.
  transitionFrames = context == GameContext::Transition ? transitionFrames + 1 : 0;
  // Equality, not "at least", writes the message once per transition while the count runs on. The
  // flag is never cleared.
  if (transitionFrames == kStuckFrames) {
    stuck = true;
    const auto& data = Data::DataView::Data();
    sink(fmt::format("level {}: its scene could not be loaded; autoplay stops here", data.CurrentLevel));
  }
  const std::string scene = LoadedLevelScene();
  if (!scene.empty()) OnLevelScene(scene);
  if (bot) bot->FrameStep();
}

void Autoplayer::OnLevelScene(const std::string& sceneName) {
  if (sceneName == playing) return;
  playing = sceneName;
  resultWritten = false;
  levelNumber = Data::DataView::Data().CurrentLevel;
  // The old bot goes first, so a level with no factory is not steered by the last level's bot.
  bot.reset();
  auto found = factories.find(sceneName);
  if (found != factories.end()) {
    bot = found->second(win);
  } else if (missingBot != sceneName) {
    missingBot = sceneName;
    sink(fmt::format("level {} {}: no bot for this level; it is left to run on its own", levelNumber, sceneName));
  }
}

void Autoplayer::OnResult(bool success) {
  bot.reset();
  // OnResult runs on each frame the result is up; this flag keeps it to one line and one count per
  // level.
  if (!resultWritten) {
    resultWritten = true;
    ++played;
    const auto& data = Data::DataView::Data();
    sink(fmt::format("level {} {} {} gold {} survivors {}", levelNumber, playing.empty() ? "?" : playing,
                     success ? "Success" : "Fail", data.GoldCount, data.SurvivorCount));
  }
  playing.clear();
  // After a tap on frame N, frames N+1 to N+10 only count down, so the earliest next tap is on
  // frame N+11. This gives the game time to leave the result screen.
  if (pressWait > 0) {
    --pressWait;
    return;
  }
  Platform::UI::Button* next = NextButton(success);
  if (next && next->interactable() && next->sceneObject()->activeInHierarchy()) {
    Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(next));
    pressWait = 10;
  }
}

}  // namespace Vorn::Autoplay
