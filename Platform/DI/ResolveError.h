#pragma once
// Thrown when a scope cannot be built or an object cannot be resolved; the message names the chain,
// e.g. "IFoo -> Bar -> IBaz: no registration for IBaz" or "cycle: A -> B -> A".

#include <stdexcept>
#include <string>

namespace Platform::DI {

class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::DI
