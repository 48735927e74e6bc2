#pragma once
// An installer adds registrations to a scope being built.

namespace Platform::DI {

class ContainerBuilder;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ContainerBuilder& builder) = 0;
};

}  // namespace Platform::DI
