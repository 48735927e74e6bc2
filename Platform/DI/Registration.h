#pragma once
// One registration of a scope: how its object is made (or which existing object it is), how long it
// lives, and the service types it answers to. Filled by Binding, read by LifetimeScope.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Lifetime.h"

namespace Platform::DI {

class Resolver;

// The entry-point phases a registration can take part in (Dispose is not listed: every object a scope
// made is disposed when it implements IDisposable).
enum class Phase { Initialize, PostInitialize, Start, PostStart, Tick, PhysicsTick };
inline constexpr std::size_t PhaseCount = 6;

struct Registration {
    using Object = std::shared_ptr<void>;         // points at the implementation type
    using Caster = Object (*)(const Object&);      // implementation pointer -> service pointer

    std::string implName;
    Lifetime lifetime = Lifetime::Singleton;
    std::function<Object(Resolver&)> factory;  // empty for an existing instance
    Object instance;                           // the existing instance (never disposed by the scope)
    void (*construct)(void* object, Resolver& resolver) = nullptr;  // after-construction injection
    IDisposable* (*disposable)(void* object) = nullptr;
    std::vector<std::pair<std::type_index, Caster>> services;  // in the order they were added
    std::pair<std::type_index, Caster> self{typeid(void), nullptr};  // used when no service was named
    std::array<void (*)(void* object), PhaseCount> phases{};

    bool IsEntryPoint() const {
        for (auto call : phases) {
            if (call) return true;
        }
        return false;
    }
};

}  // namespace Platform::DI
