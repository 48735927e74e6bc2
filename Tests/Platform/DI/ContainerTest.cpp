// Resolution, lifetimes, injection and error messages of the container.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"

namespace DiTest {

using namespace Platform::DI;

struct Counter {};

class IAds {
public:
    virtual ~IAds() = default;
};
class IBanner {
public:
    virtual ~IBanner() = default;
};
// The counter, rather than a flag, lets a test tell one disposal from two.
class Ads final : public IAds, public IBanner, public IDisposable {
public:
    void Dispose() override { ++disposals; }
    int disposals = 0;
};

class IBaz {
public:
    virtual ~IBaz() = default;
};
class IFoo {
public:
    virtual ~IFoo() = default;
};
class Bar final : public IFoo {
public:
    // Resolving inside the constructor means a missing IBaz fails while Bar is being made, which
    // puts Bar in the middle of the reported chain.
    explicit Bar(Resolver& r) : baz(r.Resolve<IBaz>()) {}
    std::shared_ptr<IBaz> baz;
};

struct B;
struct A {
    explicit A(Resolver& r);
};
struct B {
    explicit B(Resolver& r) { r.Resolve<A>(); }
};
// The body stands after B, so both types are complete where they resolve each other. Neither
// constructor can finish without the other, which gives the cycle test its loop.
A::A(Resolver& r) { r.Resolve<B>(); }

// A scene-style object that receives its dependencies after it exists.
struct View {
    // View has no base class, so the container has to find this method by its shape. The counter
    // shows whether injection ran once, twice or not at all.
    void Construct(Resolver& r) {
        ++constructs;
        ads = r.Resolve<IAds>();
    }
    int constructs = 0;
    std::shared_ptr<IAds> ads;
};

// The constructor takes finished dependencies instead of a Resolver&, so the injection test
// registers it with a factory that resolves both.
struct Presenter {
    Presenter(std::shared_ptr<IAds> a, std::shared_ptr<Resolver> r) : ads(std::move(a)), resolver(std::move(r)) {}
    std::shared_ptr<IAds> ads;
    std::shared_ptr<Resolver> resolver;
};

TEST(Container, LifetimesAcrossNestedScopes) {
    ScopeBuilder rootBuilder;
    rootBuilder.Register<Counter>(Lifetime::Singleton).As<Counter>();
    struct ScopedThing {};
    struct TransientThing {};
    rootBuilder.Register<ScopedThing>(Lifetime::Scoped);
    rootBuilder.Register<TransientThing>(Lifetime::Transient);
    auto root = rootBuilder.Build();
    auto game = root->CreateChild([](ScopeBuilder&) {});
    auto level = game->CreateChild([](ScopeBuilder&) {});

    // A singleton belongs to the scope that registered it, so descendants get the root's instance
    // instead of making their own.
    EXPECT_EQ(root->Resolve<Counter>(), level->Resolve<Counter>());
    EXPECT_EQ(game->Resolve<Counter>(), level->Resolve<Counter>());

    EXPECT_EQ(root->Resolve<ScopedThing>(), root->Resolve<ScopedThing>());
    EXPECT_EQ(level->Resolve<ScopedThing>(), level->Resolve<ScopedThing>());
    // A scoped registration is inherited, but each scope makes its own instance: equal within one
    // scope, different between any two.
    EXPECT_NE(root->Resolve<ScopedThing>(), level->Resolve<ScopedThing>());
    EXPECT_NE(game->Resolve<ScopedThing>(), level->Resolve<ScopedThing>());

    // Both temporary pointers live until the comparison is over, so the second object cannot reuse
    // the first one's address and look equal.
    EXPECT_NE(level->Resolve<TransientThing>(), level->Resolve<TransientThing>());
}

TEST(Container, ChildRegistrationHidesParentsAndParentCannotSeeChild) {
    ScopeBuilder rootBuilder;
    auto rootAds = std::make_shared<Ads>();
    rootBuilder.RegisterInstance(rootAds).As<IAds>();
    auto root = rootBuilder.Build();
    auto child = root->CreateChild([](ScopeBuilder& b) { b.Register<IBanner, Ads>(Lifetime::Singleton); });

    // The child registers only IBanner, so IAds is found by going up to the root. The throw below
    // shows that lookup does not go down into children.
    EXPECT_EQ(child->Resolve<IAds>(), rootAds);
    EXPECT_NE(child->Resolve<IBanner>(), nullptr);
    EXPECT_THROW(root->Resolve<IBanner>(), ResolveError);
}

TEST(Container, OneInstanceServesEveryInterfaceAndIsDisposedOnce) {
    ScopeBuilder builder;
    // Naming interfaces with As drops the type's own service, so AsSelf is needed for Resolve<Ads>
    // below to succeed.
    builder.Register<Ads>(Lifetime::Singleton).As<IAds, IBanner, IDisposable>().AsSelf();
    auto scope = builder.Build();

    auto ads = scope->Resolve<Ads>();
    // Different interface pointers to one object may hold different addresses, so each is cast
    // back to Ads before comparing.
    EXPECT_EQ(dynamic_cast<Ads*>(scope->Resolve<IAds>().get()), ads.get());
    EXPECT_EQ(dynamic_cast<Ads*>(scope->Resolve<IBanner>().get()), ads.get());
    EXPECT_EQ(dynamic_cast<Ads*>(scope->Resolve<IDisposable>().get()), ads.get());
    EXPECT_THROW(scope->Resolve<Counter>(), ResolveError);

    scope->Dispose();
    // The second call must do nothing. The shared pointer held in `ads` keeps the object alive, so
    // its counter can be read after the scope is disposed.
    scope->Dispose();
    EXPECT_EQ(ads->disposals, 1);
}

TEST(Container, RegistrationNamingInterfacesDoesNotAnswerToItsOwnType) {
    ScopeBuilder builder;
    builder.Register<IAds, Ads>(Lifetime::Singleton);
    auto scope = builder.Build();
    EXPECT_NE(scope->Resolve<IAds>(), nullptr);
    EXPECT_THROW(scope->Resolve<Ads>(), ResolveError);
}

TEST(Container, InjectsThroughFactoriesConstructorsAndConstruct) {
    View view;
    ScopeBuilder builder;
    // The container works on the test's own object here; `view` is declared before the builder and
    // the scope, so it outlives both.
    builder.RegisterComponent(view);
    builder.Register<IAds, Ads>(Lifetime::Singleton);
    builder.Register<Presenter>(Lifetime::Transient, [](Resolver& r) {
        return std::make_shared<Presenter>(r.Resolve<IAds>(), r.Resolve<Resolver>());
    });
    builder.Register<View>(Lifetime::Transient).As<View>();  // hides the component registration
    auto scope = builder.Build();

    EXPECT_EQ(view.constructs, 1);  // injected at build, once
    // The component is injected even though a later registration for View hides it from Resolve.
    EXPECT_EQ(view.ads, scope->Resolve<IAds>());

    auto made = scope->Resolve<View>();
    EXPECT_NE(made.get(), &view);
    EXPECT_EQ(made->constructs, 1);

    auto presenter = scope->Resolve<Presenter>();
    EXPECT_EQ(presenter->ads, scope->Resolve<IAds>());
    // Asking for Resolver yields the scope that is resolving, not a separate object.
    EXPECT_EQ(presenter->resolver.get(), static_cast<Resolver*>(scope.get()));
    // Resolving View made a new object and left the component alone, so its count has not moved.
    EXPECT_EQ(view.constructs, 1);
}

TEST(Container, MissingRegistrationNamesTheChain) {
    ScopeBuilder builder;
    builder.Register<IFoo, Bar>(Lifetime::Singleton);
    auto scope = builder.Build();
    try {
        scope->Resolve<IFoo>();
        FAIL() << "resolved without IBaz";
    } catch (const ResolveError& e) {
        // Each step names the requested service and, where it differs, the implementation: IFoo is
        // served by Bar, whose constructor asks for IBaz. The cause follows the colon.
        EXPECT_STREQ(e.what(), "DiTest::IFoo -> DiTest::Bar -> DiTest::IBaz: no registration for DiTest::IBaz");
    }
    // A failed resolve leaves nothing behind for the next one.
    try {
        scope->Resolve<IBaz>();
        FAIL();
    } catch (const ResolveError& e) {
        // If the first failure had left its steps on the chain, this text would begin with IFoo.
        EXPECT_STREQ(e.what(), "DiTest::IBaz: no registration for DiTest::IBaz");
    }
}

TEST(Container, CycleNamesTheChain) {
    ScopeBuilder builder;
    builder.Register<A>(Lifetime::Singleton);
    builder.Register<B>(Lifetime::Transient);
    auto scope = builder.Build();
    try {
        scope->Resolve<A>();
        FAIL() << "resolved a cycle";
    } catch (const ResolveError& e) {
        // The chain closes on the type it started from. Each step has one name because A and B are
        // registered under their own types.
        EXPECT_STREQ(e.what(), "cycle: DiTest::A -> DiTest::B -> DiTest::A");
    }
}

}  // namespace DiTest
