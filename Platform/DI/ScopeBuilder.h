#pragma once
// Collects registrations and builds a LifetimeScope from them (a child of `parent` when one is given).
//
//   ScopeBuilder builder;                                         // a root scope
//   builder.RegisterInstance(config);                                 // an existing object, not owned
//   builder.RegisterComponent(splashView);                            // a scene component, as it is
//   builder.Register<IDataService, DataService>(Lifetime::Singleton); // made by the container
//   builder.Register<AdService>(Lifetime::Singleton).As<IAdService, IDisposable>();
//   builder.Register<Presenter>(Lifetime::Singleton, [](Resolver& r) {
//       return std::make_shared<Presenter>(r.Resolve<IDataService>());
//   });
//   builder.RegisterEntryPoint<LoadInitilizer>();
//   std::shared_ptr<LifetimeScope> scope = builder.Build();
//
// A type registered without a factory is made with its constructor taking `Resolver&` when it has one,
// else with its default constructor. Any object with a `Construct(Resolver&)` member has it called once
// after creation (existing instances: once, when the scope is built).

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/DI/Installer.h"
#include "Platform/DI/Lifetime.h"
#include "Platform/DI/Registration.h"
#include "Platform/DI/Binding.h"
#include "Platform/DI/ResolveError.h"
#include "Platform/DI/Resolver.h"
#include "Platform/DI/TypeName.h"

namespace Platform::DI {

class LifetimeScope;

namespace Detail {

template <class T>
concept HasConstruct = requires(T& object, Resolver& resolver) { object.Construct(resolver); };

template <class T>
inline constexpr bool IsEntryPointType =
    std::is_base_of_v<IInitializable, T> || std::is_base_of_v<IPostInitializable, T> ||
    std::is_base_of_v<IStartEntry, T> || std::is_base_of_v<IPostStartEntry, T> || std::is_base_of_v<ITickEntry, T> ||
    std::is_base_of_v<IPhysicsTickEntry, T>;

template <class T>
void Fill(Registration& registration) {
    registration.implName = TypeName<T>();
    registration.self = {typeid(T), &Upcast<T, T>};
    if constexpr (HasConstruct<T>) {
        registration.construct = [](void* p, Resolver& r) { static_cast<T*>(p)->Construct(r); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
        registration.disposable = [](void* p) { return dynamic_cast<IDisposable*>(static_cast<T*>(p)); };
    }
}

}  // namespace Detail

class ScopeBuilder {
public:
    ScopeBuilder() = default;
    explicit ScopeBuilder(std::shared_ptr<LifetimeScope> parent) : parent_(std::move(parent)) {}

    // T made by the container (see above).
    template <class T>
    Binding<T> Register(Lifetime lifetime) {
        static_assert(std::is_constructible_v<T, Resolver&> || std::is_default_constructible_v<T>,
                      "give T a constructor taking Resolver&, a default constructor, or register a factory");
        return Register<T>(lifetime, [](Resolver& r) {
            if constexpr (std::is_constructible_v<T, Resolver&>) {
                return std::make_shared<T>(r);
            } else {
                return std::make_shared<T>();
            }
        });
    }

    // T made by the container, answering to Service only.
    template <class Service, class T>
    Binding<T> Register(Lifetime lifetime) {
        return Register<T>(lifetime).template As<Service>();
    }

    // T made by `factory(Resolver&)`, which returns a std::shared_ptr to a T (or to a type derived from T).
    template <class T, class Factory>
        requires std::invocable<Factory&, Resolver&>
    Binding<T> Register(Lifetime lifetime, Factory factory) {
        Registration& registration = Add<T>();
        registration.lifetime = lifetime;
        registration.factory = [factory = std::move(factory)](Resolver& r) mutable -> Registration::Object {
            std::shared_ptr<T> object = factory(r);
            if (!object) throw ResolveError("the factory of " + TypeName<T>() + " returned nothing");
            return object;
        };
        return Binding<T>(registration);
    }

    // An existing object; the scope neither owns nor disposes it.
    template <class T>
    Binding<T> RegisterInstance(T& instance) {
        Registration& registration = Add<T>();
        registration.instance = std::shared_ptr<T>(std::shared_ptr<void>(), &instance);
        return Binding<T>(registration);
    }

    // An existing object kept alive by the scope while it lives; not disposed by it.
    template <class T>
    Binding<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) throw ResolveError("an empty instance of " + TypeName<T>() + " was registered");
        Registration& registration = Add<T>();
        registration.instance = std::move(instance);
        return Binding<T>(registration);
    }

    // A scene component, registered as it is (the scene owns it).
    template <class T>
    Binding<T> RegisterComponent(T& component) {
        return RegisterInstance(component);
    }

    // T made by the container and called at every entry-point phase it implements.
    template <class T>
    Binding<T> RegisterEntryPoint(Lifetime lifetime = Lifetime::Singleton) {
        static_assert(Detail::IsEntryPointType<T>, "an entry point implements at least one entry-point interface");
        return Register<T>(lifetime).AsEntryPoints();
    }

    template <class T, class Factory>
        requires std::invocable<Factory&, Resolver&>
    Binding<T> RegisterEntryPoint(Lifetime lifetime, Factory factory) {
        static_assert(Detail::IsEntryPointType<T>, "an entry point implements at least one entry-point interface");
        return Register<T>(lifetime, std::move(factory)).AsEntryPoints();
    }

    // Lets an installer add its registrations.
    ScopeBuilder& Install(IInstaller& installer);

    // Builds the scope: injects the existing instances, makes the entry points and runs their Initialize,
    // then PostInitialize. Start and PostStart follow at the next start phase (ScopeRunner). A failure
    // disposes what was made and throws. A builder builds once.
    std::shared_ptr<LifetimeScope> Build();

private:
    template <class T>
    Registration& Add() {
        auto registration = std::make_unique<Registration>();
        Detail::Fill<T>(*registration);
        registrations_.push_back(std::move(registration));
        return *registrations_.back();
    }

    std::shared_ptr<LifetimeScope> parent_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    bool built_ = false;
};

}  // namespace Platform::DI
