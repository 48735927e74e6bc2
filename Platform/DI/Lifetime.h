#pragma once
// How long an object made by a container scope lives.

namespace Platform::DI {

enum class Lifetime {
    Singleton,  // one instance, made and owned by the scope that holds the registration
    Scoped,     // one instance per scope that resolves it (a child scope makes its own)
    Transient,  // a new instance at every resolve, owned by the resolving scope
};

}  // namespace Platform::DI
