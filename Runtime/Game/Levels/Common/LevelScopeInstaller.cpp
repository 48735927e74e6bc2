/*
 * Runs the registration steps in their fixed order and wraps a plain callable as a start entry
 * point, so a level can add a start action without writing a class.
 */
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::Common {

class LevelScopeInstaller::StartAction final : public Platform::DI::IStartEntry {
 public:
  explicit StartAction(std::function<void()> a) : action(std::move(a)) {}
  void Start() override {
    if (action) action();
  }

 private:
  std::function<void()> action;
};

void LevelScopeInstaller::Install(Platform::DI::ScopeBuilder& builder) {
  SimpleComponents(builder);
  RegisterControllers(builder);
  RegisterManagers(builder);
}

void LevelScopeInstaller::RegisterStart(Platform::DI::ScopeBuilder& builder, std::function<void()> action) {
  builder
      .Register<StartAction>(Platform::DI::Lifetime::Scoped,
                             [action = std::move(action)](Platform::DI::Resolver&) {
                               // The captured action is const inside this non-mutable lambda, so
                               // each entry gets its own copy and the factory can run more than
                               // once.
                               return std::make_shared<StartAction>(action);
                             })
      .AsEntryPoints();
}

}  // namespace Vorn::Game::Levels::Common
