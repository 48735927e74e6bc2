#pragma once
// Base of a level's scope installer (GlassScopeInstaller, PonponScopeInstaller, DuckScopeInstaller): a
// scene component whose fields reference the scene's camera and the level's components, and which
// registers them into the level's container scope in three steps, always in this order:
//   SimpleComponents     scene components the others use (the camera, a countdown, a ball);
//   RegisterControllers  the level's own scene components (view, controllers);
//   RegisterManagers     plain classes made by the scope (Scoped), as themselves and their entry points.
// The helpers below are the three ways a level registers something.

#include <functional>
#include <memory>
#include <utility>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Installer.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Common {

class LevelScopeInstaller : public Platform::Component, public Platform::DI::IInstaller {
 public:
  /// Runs SimpleComponents, RegisterControllers and RegisterManagers, in that order.
  void Install(Platform::DI::ScopeBuilder& builder) final;

 protected:
  virtual void SimpleComponents(Platform::DI::ScopeBuilder& builder) {}
  virtual void RegisterControllers(Platform::DI::ScopeBuilder& builder) {}
  virtual void RegisterManagers(Platform::DI::ScopeBuilder& builder) {}

  /// A scene component, registered as it is (the scene owns it; the scope neither makes nor disposes
  /// it). Managers get it with Resolve<T>(). A missing reference throws, so the scope is not built.
  template <class T>
  static void RegisterSceneComponent(Platform::DI::ScopeBuilder& builder, T* component) {
    if (!component) throw Platform::DI::ResolveError("a scene reference of " + Platform::DI::TypeName<T>() + " is not set");
    builder.RegisterComponent(*component);
  }

  /// A scene component that joins the scope's start: `start` runs in the scope's start phase,
  /// in registration order with the managers (a component cannot be an IStartEntry itself, its own
  /// Start being the engine's). Skipped once the component is destroyed.
  template <class T>
  static void RegisterSceneComponent(Platform::DI::ScopeBuilder& builder, T* component, void (T::*start)()) {
    RegisterSceneComponent(builder, component);
    Platform::Ref<T> ref(component);
    RegisterStart(builder, [ref, start] {
      if (T* c = ref.get()) (c->*start)();
    });
  }

  /// A manager: made by the scope with the Scoped lifetime (from a constructor taking Resolver&, or a
  /// default one), registered as itself and as every entry point it implements; disposed with the scope
  /// when it is an IDisposable.
  template <class T>
  static void RegisterManager(Platform::DI::ScopeBuilder& builder) {
    builder.Register<T>(Platform::DI::Lifetime::Scoped).AsSelf().AsEntryPoints();
  }

  /// An action run once in the scope's start phase, in registration order with the other entry points.
  static void RegisterStart(Platform::DI::ScopeBuilder& builder, std::function<void()> action);

 private:
  class StartAction;
};

}  // namespace Vorn::Game::Levels::Common
