#pragma once
// The live container scopes as the frame loop sees them. The player calls, each frame:
//   RunStartPhase()  in the start phase (Start, then PostStart, of each scope built since the last one);
//   RunPhysicsTick()   in every fixed step;
//   RunTick()        in the update.
// Scopes run in the order they were built; one built during a call waits for the next call.

#include <cstddef>
#include <memory>

namespace Platform::DI {

class LifetimeScope;

class ScopeRunner {
public:
    static void RunStartPhase();
    static void RunPhysicsTick();
    static void RunTick();

    // The number of built scopes not yet disposed.
    static std::size_t LiveScopeCount();

private:
    friend class ScopeBuilder;
    static void Add(const std::shared_ptr<LifetimeScope>& scope);
};

}  // namespace Platform::DI
