/*
 * Keeps one process-wide weak reference to the parent container and, when the scene loads, turns
 * the installer into a container under that parent or standing alone. The parent is read only at
 * that moment, so setting it later does not move a scope already built.
 */
#include "Runtime/Game/Levels/Common/LevelScope.h"

#include <exception>
#include <string>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Log/Log.h"

namespace Vorn::Game::Levels::Common {
namespace {

std::weak_ptr<Platform::DI::LifetimeScope>& Parent() {
  static std::weak_ptr<Platform::DI::LifetimeScope> parent;
  return parent;
}

}  // namespace

void LevelScope::SetParentScope(const std::shared_ptr<Platform::DI::LifetimeScope>& parent) { Parent() = parent; }

std::shared_ptr<Platform::DI::LifetimeScope> LevelScope::ParentScope() {
  auto parent = Parent().lock();
  // A disposed container can still be held by someone, so a successful lock alone does not prove
  // the parent is usable.
  if (parent && parent->IsDisposed()) return nullptr;
  return parent;
}

void LevelScope::OnCreated() {
  LevelScopeInstaller* installer = _installer.get();
  if (!installer) {
    Platform::Log::Error(name() + ": no installer set, the level scope is not built");
    return;
  }
  try {
    if (auto parent = ParentScope()) {
      container = parent->CreateChild(*installer);
    } else {
      Platform::DI::ScopeBuilder builder;
      builder.Install(*installer);
      container = builder.Build();
    }
  } catch (const std::exception& e) {
    container.reset();
    Platform::Log::Error(name() + ": the level scope could not be built: " + e.what());
  }
}

void LevelScope::OnDestroyed() {
  // The member is emptied before Dispose runs, so code called during disposal already sees
  // Container() as empty.
  auto ending = std::move(container);
  container.reset();
  if (ending) ending->Dispose();
}

}  // namespace Vorn::Game::Levels::Common
