/*
 * Passes the container builder to each assigned module in turn, skipping empty references.
 */
#include "Runtime/Game/Level/LevelInstaller.h"

namespace Vorn::Game::Level {

void LevelInstaller::Configure(Platform::DI::ScopeBuilder& builder) {
  for (const auto& module : registerModules) {
    if (module) module->Register(builder);
  }
}

}  // namespace Vorn::Game::Level
