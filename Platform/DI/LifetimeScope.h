#pragma once
// A container scope: resolves what is registered in it or in its parents, owns what it makes, runs the
// entry points of its own registrations and disposes what it made, children first. Built by
// ScopeBuilder; the frame loop drives the live scopes through ScopeRunner.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/DI/Registration.h"
#include "Platform/DI/Resolver.h"

namespace Platform::DI {

class ScopeBuilder;
class IInstaller;

class LifetimeScope final : public Resolver, public std::enable_shared_from_this<LifetimeScope> {
public:
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;
    ~LifetimeScope() override;  // disposes the scope if that has not happened yet

    // Builds a child scope with the installer's (or the function's) registrations.
    std::shared_ptr<LifetimeScope> CreateChild(IInstaller& installer);
    std::shared_ptr<LifetimeScope> CreateChild(const std::function<void(ScopeBuilder&)>& install);

    LifetimeScope* Parent() const { return parent_.get(); }

    // Disposes the live child scopes (last built first), then every object this scope made that implements
    // IDisposable, in reverse creation order, each once. Existing instances are left alone. Idempotent.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    bool IsStarted() const { return started_; }

    // The phases, called by ScopeRunner. RunStart runs Start then PostStart once; ticks run only once the
    // scope has started. An entry point that throws is reported through the error sink; the others run.
    void RunStart();
    void RunTick();
    void RunPhysicsTick();

protected:
    std::shared_ptr<void> ResolveService(std::type_index service, const std::string& name) override;
    std::shared_ptr<Resolver> SelfHandle() override;

private:
    friend class ScopeBuilder;
    using Object = Registration::Object;

    struct Made {
        Object object;
        const Registration* registration;
    };
    struct EntryPoint {
        Object object;
        const Registration* registration;
    };

    LifetimeScope(std::shared_ptr<LifetimeScope> parent, std::vector<std::unique_ptr<Registration>> registrations);

    void BuildUp();
    std::pair<const Registration*, LifetimeScope*> Find(std::type_index service);
    Object GetOrCreate(const Registration& registration, LifetimeScope& owner);
    void RunPhase(Phase phase, const char* phaseName);

    std::shared_ptr<LifetimeScope> parent_;
    std::vector<std::weak_ptr<LifetimeScope>> children_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::unordered_map<std::type_index, const Registration*> services_;  // the last registration wins
    std::unordered_map<const Registration*, Object> shared_;             // singletons and scoped held here
    std::vector<Made> made_;                                             // in creation order
    std::vector<EntryPoint> entryPoints_;                                // in registration order
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace Platform::DI
