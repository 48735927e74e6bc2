/*
 * Builds the component's container when it is created, passing itself as the installer on both
 * paths, and disposes that container on destruction.
 */
#include "Runtime/Game/Levels/Common/ConfiguredLevelScope.h"

#include <exception>

#include "Platform/Log/Log.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"

namespace Vorn::Game::Levels::Common {

void ConfiguredLevelScope::OnCreated() {
  try {
    if (auto parent = LevelScope::ParentScope()) {
      container = parent->CreateChild(*this);
    } else {
      Platform::DI::ScopeBuilder builder;
      builder.Install(*this);
      container = builder.Build();
    }
  } catch (const std::exception& e) {
    container.reset();
    Platform::Log::Error(name() + ": the level scope could not be built: " + e.what());
  }
}

void ConfiguredLevelScope::OnDestroyed() {
  // The member is emptied before Dispose runs, so code reached from the disposal finds Container()
  // empty.
  auto ending = std::move(container);
  container.reset();
  if (ending) ending->Dispose();
}

}  // namespace Vorn::Game::Levels::Common
