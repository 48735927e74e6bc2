#pragma once
// Chained calls that say which service types a registration answers to:
//   builder.Register<AdService>(Lifetime::Singleton).As<IAdService, IDisposable>();
// One object serves every service type of its registration. A registration that names none answers
// to its own type. Naming an entry-point interface (ITickEntry, IStartEntry, ...) makes the object an entry
// point of that phase.

#include <algorithm>
#include <memory>
#include <type_traits>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Registration.h"

namespace Platform::DI {

namespace Detail {

template <class T, class I>
std::shared_ptr<void> Upcast(const std::shared_ptr<void>& object) {
    std::shared_ptr<I> service = std::static_pointer_cast<T>(object);
    return service;
}

template <class T, class I>
void AddPhase(Registration& registration) {
    auto& phases = registration.phases;
    if constexpr (std::is_same_v<I, IInitializable>) {
        phases[static_cast<int>(Phase::Initialize)] = [](void* p) {
            static_cast<IInitializable*>(static_cast<T*>(p))->Initialize();
        };
    } else if constexpr (std::is_same_v<I, IPostInitializable>) {
        phases[static_cast<int>(Phase::PostInitialize)] = [](void* p) {
            static_cast<IPostInitializable*>(static_cast<T*>(p))->PostInitialize();
        };
    } else if constexpr (std::is_same_v<I, IStartEntry>) {
        phases[static_cast<int>(Phase::Start)] = [](void* p) { static_cast<IStartEntry*>(static_cast<T*>(p))->Start(); };
    } else if constexpr (std::is_same_v<I, IPostStartEntry>) {
        phases[static_cast<int>(Phase::PostStart)] = [](void* p) {
            static_cast<IPostStartEntry*>(static_cast<T*>(p))->PostStart();
        };
    } else if constexpr (std::is_same_v<I, ITickEntry>) {
        phases[static_cast<int>(Phase::Tick)] = [](void* p) { static_cast<ITickEntry*>(static_cast<T*>(p))->Tick(); };
    } else if constexpr (std::is_same_v<I, IPhysicsTickEntry>) {
        phases[static_cast<int>(Phase::PhysicsTick)] = [](void* p) {
            static_cast<IPhysicsTickEntry*>(static_cast<T*>(p))->PhysicsTick();
        };
    }
}

}  // namespace Detail

template <class T>
class Binding {
public:
    explicit Binding(Registration& registration) : registration_(&registration) {}

    // Answers to each of Services (base classes of T, or T itself), all with the same object.
    template <class... Services>
    Binding& As() {
        (Add<Services>(), ...);
        return *this;
    }

    Binding& AsSelf() { return As<T>(); }

    // Answers to every entry-point interface T implements.
    Binding& AsEntryPoints() {
        if constexpr (std::is_base_of_v<IInitializable, T>) As<IInitializable>();
        if constexpr (std::is_base_of_v<IPostInitializable, T>) As<IPostInitializable>();
        if constexpr (std::is_base_of_v<IStartEntry, T>) As<IStartEntry>();
        if constexpr (std::is_base_of_v<IPostStartEntry, T>) As<IPostStartEntry>();
        if constexpr (std::is_base_of_v<ITickEntry, T>) As<ITickEntry>();
        if constexpr (std::is_base_of_v<IPhysicsTickEntry, T>) As<IPhysicsTickEntry>();
        return *this;
    }

private:
    template <class Service>
    void Add() {
        static_assert(std::is_same_v<Service, T> || std::is_base_of_v<Service, T>,
                      "a registration can only answer to its own type or one of its bases");
        auto& services = registration_->services;
        const bool known = std::any_of(services.begin(), services.end(),
                                       [](const auto& entry) { return entry.first == typeid(Service); });
        if (known) return;
        services.emplace_back(typeid(Service), &Detail::Upcast<T, Service>);
        Detail::AddPhase<T, Service>(*registration_);
    }

    Registration* registration_;
};

}  // namespace Platform::DI
