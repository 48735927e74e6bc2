#include "App/Screenshots.h"

#include <any>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Time/TimeState.h"
#include "Platform/Window/Window.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::App {

Screenshots::Screenshots(std::string folderPath) : folder(std::move(folderPath)) {}

void Screenshots::Schedule(std::string name, double settle) {
  dueName = fmt::format("{:03d}-{}", ++count, name);
  dueAt = Platform::TimeState::Get().unscaledTime + settle;
}

void Screenshots::Observe(const Events::PublishRecord& record) {
  if (folder.empty() || record.payload == nullptr) return;
  if (const auto* start = std::any_cast<std::shared_ptr<Events::LevelEvents::OnLevelStart>>(record.payload)) {
    if (*start) level = (*start)->LevelType();
    Schedule("start-" + level, kLevelSettle);
    awaitingTouch = true;
    playAt = -1;
  } else if (record.key == Events::ContextEvents::ON_CONTEXT_CHANGE.key) {
    if (const auto* context = std::any_cast<Context::GameContext>(record.payload)) {
      const bool success = *context == Context::GameContext::Success;
      if (success || *context == Context::GameContext::Fail) {
        awaitingTouch = false;  // the play is over: no play shot of it any more
        playAt = -1;
        Schedule((success ? "success-" : "fail-") + level, kResultSettle);
      }
    }
  }
}

void Screenshots::AfterRender(Platform::Window& window) {
  const double now = Platform::TimeState::Get().unscaledTime;
  // Presses on the shell's buttons are kept from the level, so this is the level's own first touch.
  if (awaitingTouch && Platform::Input::Pressed(0)) {
    awaitingTouch = false;
    playAt = now + kPlaySettle;
  }
  // The play shot waits for a pending start shot rather than replacing it.
  if (playAt >= 0 && now >= playAt && dueAt < 0) {
    playAt = -1;
    Schedule("play-" + level, 0);
  }
  if (dueAt < 0 || now < dueAt) return;
  dueAt = -1;
  const std::string path = folder + "/" + dueName + ".png";
  std::string error;
  if (window.SaveScreenshot(path, error)) {
    Platform::Log::Info("screenshot " + path);
  } else {
    Platform::Log::Error("screenshot " + path + " failed: " + error);
  }
}

}  // namespace Vorn::App
