/*
 * Finds registrations by service type up the parent chain, makes and holds their objects, and
 * drives entry points and disposal. ResolveService looks up the registration with its owning
 * scope, and GetOrCreate returns a held object or makes one. Making an object can resolve further
 * services, so the calls nest and the thread's chain records the path for error texts and cycle
 * detection. BuildUp fills the entry-point list that the phases walk, and RunStart must come
 * before ticks have an effect. After Dispose, resolving throws and the phases do nothing.
 */
#include "Platform/DI/LifetimeScope.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/ErrorSink.h"
#include "Platform/DI/ResolveError.h"

namespace Platform::DI {
namespace {

// The resolution under way on this thread: the names asked for and made so far ("IFoo -> Bar -> IBaz")
// and the registrations whose objects are being made, to tell a cycle.
struct Chain {
    std::vector<std::string> names;
    std::vector<const Registration*> making;

    std::string Text() const {
        std::string text;
        for (const auto& name : names) {
            if (!text.empty()) text += " -> ";
            text += name;
        }
        return text;
    }
};

thread_local Chain chain;

// Adds a name to the chain for its lifetime; a name equal to the last one (a type registered as itself)
// is added only when `repeat` is set.
class NameStep {
public:
    // For a type Bar registered as itself, the resolve adds "Bar" and the making step adds
    // nothing, so the text shows it once. With `repeat`, a Bar that asks for Bar still reads "Bar
    // -> Bar".
    explicit NameStep(const std::string& name, bool repeat = false)
        : pushed_(repeat || chain.names.empty() || chain.names.back() != name) {
        if (pushed_) chain.names.push_back(name);
    }
    ~NameStep() {
        if (pushed_) chain.names.pop_back();
    }
    NameStep(const NameStep&) = delete;
    NameStep& operator=(const NameStep&) = delete;

private:
    bool pushed_;
};

// Marks a registration as being made. The destructor removes the mark during a throw too, so a
// failed resolve leaves no stale entry to be taken for a cycle later.
class MakingStep {
public:
    explicit MakingStep(const Registration& registration) : name_(registration.implName) {
        chain.making.push_back(&registration);
    }
    ~MakingStep() { chain.making.pop_back(); }
    MakingStep(const MakingStep&) = delete;
    MakingStep& operator=(const MakingStep&) = delete;

private:
    NameStep name_;
};

// Lets the caller's loop go on after a failing call. It also matters for the destructor, which
// runs Dispose: an exception leaving it would end the program.
void Fenced(const std::string& what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportError(what + " threw: " + e.what());
    } catch (...) {
        ReportError(what + " threw an unknown exception");
    }
}

}  // namespace

LifetimeScope::LifetimeScope(std::shared_ptr<LifetimeScope> parent,
                             std::vector<std::unique_ptr<Registration>> registrations)
    : parent_(std::move(parent)), registrations_(std::move(registrations)) {
    for (auto& registration : registrations_) {
        if (registration->services.empty()) registration->services.push_back(registration->self);
        // Overwrites an earlier registration of the same service. The earlier one is no longer
        // found by that type but still runs as an entry point if it has phases.
        for (const auto& service : registration->services) services_[service.first] = registration.get();
    }
}

LifetimeScope::~LifetimeScope() { Dispose(); }

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(IInstaller& installer) {
    ScopeBuilder builder(shared_from_this());
    builder.Install(installer);
    return builder.Build();
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(const std::function<void(ScopeBuilder&)>& install) {
    ScopeBuilder builder(shared_from_this());
    if (install) install(builder);
    return builder.Build();
}

void LifetimeScope::BuildUp() {
    for (auto& registration : registrations_) {
        // Existing instances leave GetOrCreate before its injection step, so they are injected
        // here, ahead of creating the entry points that may use them.
        if (registration->instance && registration->construct) {
            NameStep step(registration->implName);
            registration->construct(registration->instance.get(), *this);
        }
    }
    for (auto& registration : registrations_) {
        if (!registration->IsEntryPoint()) continue;
        NameStep step(registration->implName);
        entryPoints_.push_back({GetOrCreate(*registration, *this), registration.get()});
    }
    // Runs once every entry point exists. A throw in these phases is reported, while one during
    // injection or creation above reaches the caller.
    RunPhase(Phase::Initialize, "Initialize");
    RunPhase(Phase::PostInitialize, "PostInitialize");
}

std::shared_ptr<void> LifetimeScope::ResolveService(std::type_index service, const std::string& name) {
    NameStep step(name, true);
    if (disposed_) throw ResolveError(chain.Text() + ": the scope is disposed");
    auto [registration, owner] = Find(service);
    if (!registration) throw ResolveError(chain.Text() + ": no registration for " + name);
    Object object = GetOrCreate(*registration, *owner);
    for (const auto& [type, cast] : registration->services) {
        // A base class may sit at another address than the object itself, so the stored cast must
        // produce the service pointer.
        if (type == service) return cast(object);
    }
    throw ResolveError(chain.Text() + ": " + registration->implName + " does not answer to " + name);
}

std::shared_ptr<Resolver> LifetimeScope::SelfHandle() {
    // Shares ownership with an empty pointer, so the handle does not keep the scope alive and must
    // not be used after it. An owning handle kept by an object of this scope would form a
    // reference cycle.
    return std::shared_ptr<Resolver>(std::shared_ptr<void>(), static_cast<Resolver*>(this));
}

std::pair<const Registration*, LifetimeScope*> LifetimeScope::Find(std::type_index service) {
    for (LifetimeScope* scope = this; scope; scope = scope->parent_.get()) {
        auto it = scope->services_.find(service);
        if (it != scope->services_.end()) return {it->second, scope};
    }
    return {nullptr, nullptr};
}

LifetimeScope::Object LifetimeScope::GetOrCreate(const Registration& registration, LifetimeScope& owner) {
    if (registration.instance) return registration.instance;

    // A singleton lives in the scope that holds its registration; scoped and transient objects in the
    // scope that asks. The home scope also resolves the object's own dependencies.
    LifetimeScope& home = registration.lifetime == Lifetime::Singleton ? owner : *this;
    if (registration.lifetime != Lifetime::Transient) {
        auto it = home.shared_.find(&registration);
        if (it != home.shared_.end()) return it->second;
    }
    // If A needs B and B needs A, the second request for A finds it still in the making list and
    // reports "cycle: A -> B -> A" instead of recursing without end.
    if (std::find(chain.making.begin(), chain.making.end(), &registration) != chain.making.end()) {
        throw ResolveError("cycle: " + chain.Text());
    }

    MakingStep step(registration);
    Object object = registration.factory(home);
    if (registration.construct) registration.construct(object.get(), home);

    const bool disposable = registration.disposable && registration.disposable(object.get());
    // Stored after the factory and injection succeed, so a throw caches nothing and the next
    // resolve tries again. Dependencies made on the way are already in the list, so reverse order
    // disposes an object before them.
    if (registration.lifetime != Lifetime::Transient) home.shared_[&registration] = object;
    if (registration.lifetime != Lifetime::Transient || disposable) home.made_.push_back({object, &registration});
    return object;
}

void LifetimeScope::RunPhase(Phase phase, const char* phaseName) {
    const auto entryPoints = entryPoints_;  // keeps each object alive through its call
    for (const auto& entryPoint : entryPoints) {
        // Checked before each call, because an entry point may dispose this scope; the remaining
        // ones are then skipped.
        if (disposed_) return;
        auto call = entryPoint.registration->phases[static_cast<int>(phase)];
        if (!call) continue;
        Fenced(entryPoint.registration->implName + "." + phaseName, [&] { call(entryPoint.object.get()); });
    }
}

void LifetimeScope::RunStart() {
    if (started_ || disposed_) return;
    // Set before the phases run, so a nested RunStart call returns at once.
    started_ = true;
    RunPhase(Phase::Start, "Start");
    RunPhase(Phase::PostStart, "PostStart");
}

void LifetimeScope::RunTick() {
    if (started_) RunPhase(Phase::Tick, "Tick");
}

void LifetimeScope::RunPhysicsTick() {
    if (started_) RunPhase(Phase::PhysicsTick, "PhysicsTick");
}

void LifetimeScope::Dispose() {
    if (disposed_) return;
    // Set first, so a nested Dispose returns at once and a resolve from a Dispose method throws
    // instead of making new objects.
    disposed_ = true;

    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (auto child = it->lock()) child->Dispose();
    }
    children_.clear();

    std::unordered_set<IDisposable*> disposed;
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        IDisposable* disposable = it->registration->disposable ? it->registration->disposable(it->object.get()) : nullptr;
        // Two entries can lead to the same object, for example when two factories return it; the
        // set lets the first one dispose it.
        if (disposable && disposed.insert(disposable).second) {
            Fenced(it->registration->implName + ".Dispose", [&] { disposable->Dispose(); });
        }
    }

    // These references go first, so that emptying the creation list is what lets go of the scope's
    // last hold on each object it made.
    entryPoints_.clear();
    shared_.clear();
    while (!made_.empty()) made_.pop_back();  // released in reverse creation order
}

}  // namespace Platform::DI
