/*
 * Turns the collected registrations into a running scope, which reaches ScopeRunner's list only
 * after its build-up has succeeded.
 */
#include "Platform/DI/ScopeBuilder.h"

#include "Platform/DI/LifetimeScope.h"
#include "Platform/DI/ScopeRunner.h"

namespace Platform::DI {

ScopeBuilder& ScopeBuilder::Install(IInstaller& installer) {
    installer.Install(*this);
    return *this;
}

std::shared_ptr<LifetimeScope> ScopeBuilder::Build() {
    if (built_) throw ResolveError("this builder has already built its scope");
    // Set before any later step can throw, because a failed attempt may already have moved the
    // registrations out.
    built_ = true;
    if (parent_ && parent_->IsDisposed()) throw ResolveError("cannot build a child of a disposed scope");

    std::shared_ptr<LifetimeScope> scope(new LifetimeScope(parent_, std::move(registrations_)));
    if (parent_) parent_->children_.push_back(scope);
    try {
        scope->BuildUp();
    } catch (...) {
        scope->Dispose();
        throw;
    }
    ScopeRunner::Add(scope);
    return scope;
}

}  // namespace Platform::DI
