#pragma once
// An installer adds registrations to a scope being built.

namespace Platform::DI {

class ScopeBuilder;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ScopeBuilder& builder) = 0;
};

}  // namespace Platform::DI
