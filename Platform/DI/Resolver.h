#pragma once
// What a factory or an object receives to fetch its dependencies from a scope.
// Resolve<T>() returns the object registered as T, made on first need; Resolve<Resolver>() returns the
// resolver itself (a non-owning handle, valid while its scope lives).

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Platform/DI/TypeName.h"

namespace Platform::DI {

class Resolver {
public:
    virtual ~Resolver() = default;

    // Throws ResolveError naming the chain when T or one of its dependencies is not registered, or when
    // the dependencies form a cycle.
    template <class T>
    std::shared_ptr<T> Resolve() {
        if constexpr (std::is_same_v<T, Resolver>) {
            return SelfHandle();
        } else {
            return std::static_pointer_cast<T>(ResolveService(typeid(T), TypeName<T>()));
        }
    }

protected:
    // Returns a pointer to the object as `service` (already cast to it).
    virtual std::shared_ptr<void> ResolveService(std::type_index service, const std::string& name) = 0;
    virtual std::shared_ptr<Resolver> SelfHandle() = 0;
};

}  // namespace Platform::DI
