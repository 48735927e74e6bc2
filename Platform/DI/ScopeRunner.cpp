/*
 * Keeps weak references to the built scopes in build order and runs each frame phase over a
 * snapshot of the living ones. Taking the snapshot also prunes ended scopes from the list, so no
 * separate removal call is needed.
 */
#include "Platform/DI/ScopeRunner.h"

#include <algorithm>
#include <vector>

#include "Platform/DI/LifetimeScope.h"

namespace Platform::DI {
namespace {

std::vector<std::weak_ptr<LifetimeScope>>& Scopes() {
    static std::vector<std::weak_ptr<LifetimeScope>> scopes;
    return scopes;
}

// Drops the ended scopes and returns the rest, held alive for the length of one pass.
std::vector<std::shared_ptr<LifetimeScope>> LiveScopes() {
    auto& scopes = Scopes();
    std::vector<std::shared_ptr<LifetimeScope>> live;
    std::erase_if(scopes, [&](const std::weak_ptr<LifetimeScope>& weak) {
        auto scope = weak.lock();
        if (!scope || scope->IsDisposed()) return true;
        live.push_back(std::move(scope));
        return false;
    });
    return live;
}

}  // namespace

void ScopeRunner::Add(const std::shared_ptr<LifetimeScope>& scope) { Scopes().push_back(scope); }

void ScopeRunner::RunStartPhase() {
    // The snapshot is complete before the loop starts, so a scope added by a callback cannot
    // disturb the iteration. Scopes started earlier are still listed, hence the IsStarted check.
    for (auto& scope : LiveScopes()) {
        if (!scope->IsStarted()) scope->RunStart();
    }
}

void ScopeRunner::RunPhysicsTick() {
    for (auto& scope : LiveScopes()) scope->RunPhysicsTick();
}

void ScopeRunner::RunTick() {
    for (auto& scope : LiveScopes()) scope->RunTick();
}

std::size_t ScopeRunner::LiveScopeCount() { return LiveScopes().size(); }

}  // namespace Platform::DI
