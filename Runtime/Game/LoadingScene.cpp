/*
 * Runs a timed bar beside an asynchronous scene load. StepBar re-arms itself through a short delay
 * and never reads the load's own progress, so the bar shows elapsed steps only. The new scene is
 * held back until the step counter passes 1.
 */
#include "Runtime/Game/LoadingScene.h"

#include <algorithm>

#include "Platform/Async/Delay.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game {

namespace {
constexpr const char* kTargetScene = "MainSceneNew";
}

void LoadingScene::SetProgress(float value) { _progress = std::min(value, 0.6f); }

void LoadingScene::OnCreated() {
  // The routine's first wait: the end of the frame the component was made in.
  Platform::Async::Yield(Platform::LoopStage::EndOfFrame, endOfFrame.Token())
      .ContinueWith([this](const Platform::Async::Task<>& ended) {
        if (ended.IsSucceeded()) BeginLoad();
      });
}

void LoadingScene::OnDestroyed() {
  // Both waits call back into this object, so both are stopped before it goes away.
  endOfFrame.Cancel();
  wait.Dispose();
}

void LoadingScene::BeginLoad() {
  realprogress = 0;
  SetProgress(0);
  operation = Platform::SceneLoader::LoadSceneAsync(kTargetScene, Platform::LoadMode::Single);
  if (!operation) {
    Utils::VornLogger::LogError(std::string("Failed to load scene: ") + kTargetScene);
    return;
  }
  // Without this the new scene could replace this one before the bar has finished.
  operation->allowSceneActivation = false;
  StepBar();
}

void LoadingScene::StepBar() {
  // Steps of 0.01 from 0 make about a hundred waits, at least one second in all; the bar reaches
  // its 0.6 cap after about sixty.
  if (realprogress > 1) {
    AllowActivation();
    return;
  }
  if (auto* bar = slider.get()) bar->SetValue(_progress);
  realprogress += 0.01f;
  SetProgress(std::min(_progress + 0.01f, 0.6f));
  wait = Utils::TimerUtils::Delay(0.01f);
  wait.OnComplete([this] { StepBar(); });
}

void LoadingScene::AllowActivation() {
  if (operation) operation->allowSceneActivation = true;
}

}  // namespace Vorn::Game
