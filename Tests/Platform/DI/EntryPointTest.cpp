// Entry-point phases, their timing through ScopeRunner, disposal order and failure handling.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/ErrorSink.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/DI/ScopeRunner.h"

namespace DiTest {

using namespace Platform::DI;
using Log = std::vector<std::string>;

// Writes "<name>.<phase>" for every call; throws from the phase named in `failIn`.
class Recorder : public IInitializable,
                 public IPostInitializable,
                 public IStartEntry,
                 public IPostStartEntry,
                 public ITickEntry,
                 public IPhysicsTickEntry,
                 public IDisposable {
public:
    // The log is held by reference, so it must outlive every scope that may still dispose a
    // recorder.
    Recorder(std::string name, Log& log, std::string failIn = "") : name_(std::move(name)), log_(log), failIn_(std::move(failIn)) {}
    void Initialize() override { Record("Initialize"); }
    void PostInitialize() override { Record("PostInitialize"); }
    void Start() override { Record("Start"); }
    void PostStart() override { Record("PostStart"); }
    void Tick() override { Record("Tick"); }
    void PhysicsTick() override { Record("PhysicsTick"); }
    void Dispose() override { Record("Dispose"); }

private:
    void Record(const std::string& phase) {
        // The call is logged before the throw, so a failing phase still appears in the log.
        log_.push_back(name_ + "." + phase);
        if (phase == failIn_) throw std::runtime_error(name_ + " failed");
    }
    std::string name_;
    Log& log_;
    std::string failIn_;
};

// Each letter makes a distinct type, so several can be registered and resolved separately in one
// scope. The letter is also the name: Named<'A'> logs "A.Dispose".
template <char Id>
struct Named : Recorder {
    explicit Named(Log& log) : Recorder(std::string(1, Id), log) {}
};

class IBaz {
public:
    virtual ~IBaz() = default;
};
// No test registers IBaz, so this constructor throws while the scope is being built and Start is
// never reached.
struct NeedsBaz : IStartEntry {
    explicit NeedsBaz(Resolver& r) { r.Resolve<IBaz>(); }
    void Start() override {}
};

class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown has to remove it before the fixture goes
        // away.
        SetErrorSink([this](const std::string& line) { errors.push_back(line); });
    }
    void TearDown() override { SetErrorSink(nullptr); }

    // The strings are captured by value because the factory runs later, when the container creates
    // the object; only the log is reached through the fixture.
    auto Make(std::string name, std::string failIn = "") {
        return [this, name, failIn](Resolver&) { return std::make_shared<Recorder>(name, log, failIn); };
    }
    template <char Id>
    auto MakeNamed() {
        return [this](Resolver&) { return std::make_shared<Named<Id>>(log); };
    }
    // Taking the log also empties it, so each check sees just the calls made since the previous
    // one.
    Log Take() { return std::exchange(log, {}); }

    // As fixture members, both lists outlive the scopes local to a test body, which may still log
    // while being destroyed.
    Log log;
    Log errors;
};

TEST_F(EntryPoints, PhasesRunInRegistrationOrderAtTheirPoints) {
    ScopeBuilder builder;
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("A"));
    builder.Register<Recorder>(Lifetime::Singleton, Make("ticker")).As<ITickEntry>();  // ticked, nothing else
    builder.RegisterEntryPoint<Recorder>(Lifetime::Scoped, Make("B"));
    auto root = builder.Build();
    // Build itself runs these phases, and every Initialize comes before the first PostInitialize.
    EXPECT_EQ(Take(), (Log{"A.Initialize", "B.Initialize", "A.PostInitialize", "B.PostInitialize"}));

    ScopeRunner::RunTick();
    ScopeRunner::RunPhysicsTick();
    // Ticks that come before the start phase are dropped, not saved up: none of them appears in
    // the later checks.
    EXPECT_EQ(Take(), Log{}) << "nothing ticks before the start phase";

    ScopeRunner::RunStartPhase();
    EXPECT_EQ(Take(), (Log{"A.Start", "B.Start", "A.PostStart", "B.PostStart"}));
    ScopeRunner::RunStartPhase();
    // A scope starts once, so repeating the phase does nothing for it.
    EXPECT_EQ(Take(), Log{});

    ScopeRunner::RunPhysicsTick();
    ScopeRunner::RunTick();
    EXPECT_EQ(Take(), (Log{"A.PhysicsTick", "B.PhysicsTick", "A.Tick", "ticker.Tick", "B.Tick"}));

    auto child = root->CreateChild([&](ScopeBuilder& b) { b.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("C")); });
    // Creating a child initializes the child's entry points at once and does not repeat the
    // parent's.
    EXPECT_EQ(Take(), (Log{"C.Initialize", "C.PostInitialize"}));
    ScopeRunner::RunTick();
    // C stays out of the tick until the next start phase, while the scopes already started carry
    // on.
    EXPECT_EQ(Take(), (Log{"A.Tick", "ticker.Tick", "B.Tick"}));
    ScopeRunner::RunStartPhase();
    ScopeRunner::RunTick();
    // The second start phase reaches only the new scope, and the parent ticks before the child.
    EXPECT_EQ(Take(), (Log{"C.Start", "C.PostStart", "A.Tick", "ticker.Tick", "B.Tick", "C.Tick"}));

    root->Dispose();
    // Disposal runs backwards: the child scope first, then the root's objects from last to first.
    // The ticker is included although it was registered only as ITickEntry, so disposal does not
    // depend on the services named.
    EXPECT_EQ(Take(), (Log{"C.Dispose", "B.Dispose", "ticker.Dispose", "A.Dispose"}));
    ScopeRunner::RunStartPhase();
    ScopeRunner::RunPhysicsTick();
    ScopeRunner::RunTick();
    EXPECT_EQ(Take(), Log{}) << "disposed scopes are not run";
    EXPECT_TRUE(errors.empty());
}

TEST_F(EntryPoints, DisposalRunsChildrenFirstThenReverseCreationAndSparesInstances) {
    // The object lives on the test's stack and is declared before the scopes, so it outlives them.
    Named<'I'> instance(log);
    ScopeBuilder builder;
    builder.Register<Named<'A'>>(Lifetime::Singleton, MakeNamed<'A'>());
    builder.Register<Named<'B'>>(Lifetime::Singleton, MakeNamed<'B'>()).As<Named<'B'>, IDisposable>();
    builder.Register<Named<'T'>>(Lifetime::Transient, MakeNamed<'T'>());
    builder.RegisterInstance(instance).As<Named<'I'>, IDisposable>();
    auto root = builder.Build();
    auto child = root->CreateChild([&](ScopeBuilder& b) { b.Register<Named<'C'>>(Lifetime::Scoped, MakeNamed<'C'>()); });
    auto grandchild = child->CreateChild([&](ScopeBuilder& b) { b.Register<Named<'G'>>(Lifetime::Singleton, MakeNamed<'G'>()); });

    // B is resolved before A, the reverse of their registration, so the disposal order below can
    // tell creation order from registration order.
    root->Resolve<Named<'B'>>();
    root->Resolve<IDisposable>();  // B again, under its second service
    child->Resolve<Named<'A'>>();  // a root singleton: made and owned by the root
    child->Resolve<Named<'C'>>();
    grandchild->Resolve<Named<'G'>>();
    root->Resolve<Named<'T'>>();
    root->Resolve<Named<'T'>>();
    EXPECT_EQ(child->Resolve<Named<'I'>>().get(), &instance);
    EXPECT_EQ(Take(), Log{}) << "plain registrations are not entry points";

    root->Dispose();
    // The root creates B, A, T, T and disposes them as T, T, A, B, after the grandchild's G and
    // the child's C. Both transients are tracked, and the supplied instance is left out even
    // though it is registered as IDisposable.
    EXPECT_EQ(Take(), (Log{"G.Dispose", "C.Dispose", "T.Dispose", "T.Dispose", "A.Dispose", "B.Dispose"}));
    EXPECT_TRUE(child->IsDisposed());
    grandchild.reset();
    child.reset();
    root.reset();
    // Releasing the last handles logs nothing, so destroying a disposed scope does not dispose its
    // objects again.
    EXPECT_EQ(Take(), Log{});
}

TEST_F(EntryPoints, ThrowingEntryPointIsReportedAndTheOthersRun) {
    ScopeBuilder builder;
    // Each recorder fails in a different phase, so one run covers all four kinds of failure.
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("A", "Initialize"));
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("B", "Start"));
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("C", "Tick"));
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("D", "Dispose"));
    auto scope = builder.Build();
    ScopeRunner::RunStartPhase();
    ScopeRunner::RunTick();
    scope->Dispose();

    // "A.Start" is expected although A failed in Initialize: a failure does not remove an entry
    // point from later phases. "A.Dispose" likewise follows D's failure, since disposal runs in
    // reverse.
    for (const char* expected : {"A.Initialize", "B.Initialize", "C.Initialize", "D.Initialize", "A.Start",
                                 "B.Start", "C.Start", "D.Start", "D.Tick", "A.Dispose"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected;
    }
    // The list is compared whole, so each failure is reported once. The prefix names the type,
    // which all four share; the recorder's name comes from the exception text.
    EXPECT_EQ(errors, (Log{"DiTest::Recorder.Initialize threw: A failed", "DiTest::Recorder.Start threw: B failed",
                           "DiTest::Recorder.Tick threw: C failed", "DiTest::Recorder.Dispose threw: D failed"}));
}

TEST_F(EntryPoints, FailedBuildThrowsDisposesWhatItMadeAndRunsNothing) {
    const auto liveBefore = ScopeRunner::LiveScopeCount();
    ScopeBuilder builder;
    // It is registered ahead of the entry point that fails, so it already exists when the build
    // breaks and has to be disposed.
    builder.RegisterEntryPoint<Recorder>(Lifetime::Singleton, Make("A"));
    builder.RegisterEntryPoint<NeedsBaz>();
    try {
        builder.Build();
        FAIL() << "built without IBaz";
    } catch (const ResolveError& e) {
        EXPECT_STREQ(e.what(), "DiTest::NeedsBaz -> DiTest::IBaz: no registration for DiTest::IBaz");
    }
    // There is no "A.Initialize": every entry point is created before the first one is
    // initialized, so a failed build runs no phase.
    EXPECT_EQ(Take(), Log{"A.Dispose"});
    // The abandoned scope must not stay among those the runner would tick.
    EXPECT_EQ(ScopeRunner::LiveScopeCount(), liveBefore);
}

}  // namespace DiTest
