#include "App/Screenshots.h"

#include <any>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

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
  } else if (record.key == Events::ContextEvents::ON_CONTEXT_CHANGE.key) {
    if (const auto* context = std::any_cast<Context::GameContext>(record.payload)) {
      if (*context == Context::GameContext::Success) Schedule("success-" + level, kResultSettle);
      if (*context == Context::GameContext::Fail) Schedule("fail-" + level, kResultSettle);
    }
  }
}

void Screenshots::AfterRender(Platform::Window& window) {
  if (dueAt < 0 || Platform::TimeState::Get().unscaledTime < dueAt) return;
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
