/*
 * Describes how the level's objects are made and lets the resolver link them. The initializer asks
 * for the manager and the presenter, and the presenter asks for the view, the manager and the
 * localizator service.
 */
#include "Levels/Sample/OstraSampleScope.h"

#include <memory>

#include "Levels/Sample/OstraSampleInitializer.h"
#include "Levels/Sample/OstraSampleManager.h"
#include "Levels/Sample/OstraSamplePresenter.h"

namespace Vorn::Game::Levels::OstraSample {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void OstraSampleScope::Configure(Platform::DI::ScopeBuilder& builder) {
  OstraSampleView* view = sampleView.get();
  // The scene builder must set sampleView before this runs; stopping here names the cause before
  // anything is registered.
  if (!view) throw Platform::DI::ResolveError("the sample view is not set");
  builder.RegisterComponent(*view);
  // Scoped, so the presenter and the initializer share one manager and with it one ended flag.
  builder.Register<OstraSampleManager>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<OstraSampleManager>(r.Resolve<OstraSampleView>().get());
  }).As<IOstraSampleManager>();
  builder.Register<OstraSamplePresenter>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<OstraSamplePresenter>(r.Resolve<OstraSampleView>().get(), r.Resolve<IOstraSampleManager>(),
                                                  r.Resolve<Localization::ILocalizatorService>());
  }).AsSelf();
  builder.RegisterEntryPoint<OstraSampleInitializer>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<OstraSampleInitializer>(r.Resolve<IOstraSampleManager>(), r.Resolve<OstraSamplePresenter>());
  });
}

}  // namespace Vorn::Game::Levels::OstraSample
