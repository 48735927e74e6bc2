/*
 * Pins down the bus's contract on its three channels: messages keyed by type, plain topics and
 * topics with a payload. A publish that finds no handler is stored under its key, and the first
 * fitting subscriber gets the stored entries, in order, before Subscribe returns. Later publishes
 * go straight to the handlers in subscription order. The remaining tests change the bus in the
 * middle of a hand-over or delivery, by throwing, leaving, joining or publishing again, and
 * compare the order of calls in one shared log. The bus is global, so the fixture resets it around
 * each test.
 */
#include "Runtime/Events/VornBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Runtime/Events/BusSlot.h"

using namespace Vorn::Events;

namespace {

struct Note {
  int value = 0;
};
struct BaseNote {
  virtual ~BaseNote() = default;
};
// Exists to show that a message is filed under the type it is published as, not under its base or
// its dynamic type.
struct DerivedNote : BaseNote {};

constexpr Topic<> kPlain{"test_events.plain"};
constexpr Topic<int> kNumber{"test_events.number"};
// Four topics share this text and differ in payload type. The bus goes by the text, so they meet
// under one key, which is how the tests provoke mismatched payloads and the store shared by both
// topic channels.
constexpr Topic<float> kNumberAsFloat{"test_events.number"};
constexpr Topic<std::string> kNumberAsText{"test_events.number"};
constexpr Topic<> kNumberPlain{"test_events.number"};

// Writes every call it gets into a shared log, tagged with its name.
struct Listener {
  std::string name;
  // Belongs to the fixture, so several listeners write into one list and their relative order can
  // be compared.
  std::vector<std::string>* log;

  // A null message is logged as -1 instead of being dereferenced.
  void OnNote(std::shared_ptr<Note> note) { log->push_back(name + ":" + std::to_string(note ? note->value : -1)); }
  void OnBase(const std::shared_ptr<BaseNote>&) { log->push_back(name + ":base"); }
  void OnDerived(const std::shared_ptr<DerivedNote>&) { log->push_back(name + ":derived"); }
  void OnPlain() { log->push_back(name); }
  void OnNumber(int value) { log->push_back(name + ":" + std::to_string(value)); }
  void OnText(const std::string& text) { log->push_back(name + ":'" + text + "'"); }
};

class VornBusTest : public ::testing::Test {
 protected:
  void SetUp() override { VornBus::ResetForTests(); }
  // Handlers hold addresses of listeners and locals of the test body, which are gone by now, so
  // none may stay registered for the next test.
  void TearDown() override { VornBus::ResetForTests(); }

  // The bus knows a listener by its address, so the result has to stay in one named variable for
  // as long as it is subscribed.
  Listener Make(std::string name) { return Listener{std::move(name), &log}; }
  static std::shared_ptr<Note> N(int value) { return std::make_shared<Note>(Note{value}); }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// ---- store and hand-over

TEST_F(VornBusTest, StoredPublishesGoToTheFirstSubscriberOnlyInOrder) {
  Listener a = Make("a"), b = Make("b");
  VornBus::Publish(N(1));
  VornBus::Publish(N(2));
  VornBus::Publish(N(3));

  VornBus::Subscribe(&a, &Listener::OnNote);
  // The stored entries have arrived by the time Subscribe returns, oldest first.
  EXPECT_EQ(log, (Log{"a:1", "a:2", "a:3"}));

  VornBus::Subscribe(&b, &Listener::OnNote);
  // The hand-over to a emptied the store, so b starts with nothing.
  EXPECT_EQ(log.size(), 3u);

  VornBus::Publish(N(4));
  EXPECT_EQ(log, (Log{"a:1", "a:2", "a:3", "a:4", "b:4"}));

  // Delivered publishes are not kept: a later subscriber hears nothing of them.
  Listener c = Make("c");
  VornBus::Subscribe(&c, &Listener::OnNote);
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(VornBusTest, AKeyNobodyHearsKeepsOnlyItsNewestPublishes) {
  Platform::Log::Capture capture;
  // With a limit of M, the values 0 to M+43 are published and the oldest 44 are dropped. The first
  // one left is therefore 44 and the last is M+43.
  const int published = static_cast<int>(BusDetail::kMaxStoredPerKey) + 44;
  for (int i = 0; i < published; ++i) VornBus::Publish(kNumber, i);
  Listener a = Make("a");
  VornBus::Subscribe(kNumber, &a, &Listener::OnNumber);
  ASSERT_EQ(log.size(), BusDetail::kMaxStoredPerKey);
  EXPECT_EQ(log.front(), "a:44");
  EXPECT_EQ(log.back(), "a:" + std::to_string(published - 1));
  // One warning for the key, although 44 entries were dropped.
  EXPECT_EQ(capture.Count(Platform::Log::Level::Warning, "test_events.number"), 1);
}

TEST_F(VornBusTest, KeyStoresAgainOnceItsLastHandlerLeaves) {
  Listener a = Make("a"), b = Make("b");
  VornBus::Subscribe(kNumber, &a, &Listener::OnNumber);
  VornBus::Unsubscribe(kNumber, &a, &Listener::OnNumber);
  // The handler has left, so this publish is stored just as if nobody had ever subscribed.
  VornBus::Publish(kNumber, 7);
  VornBus::Subscribe(kNumber, &b, &Listener::OnNumber);
  EXPECT_EQ(log, (Log{"b:7"}));
}

// The two flags choose the publishing side and the first subscribing side, which gives four
// combinations of plain and payload.
struct SharedStoreCase {
  const char* name;
  bool publishWithPayload;
  bool firstSubscriberTakesPayload;
  Log expectedFirst;
};

class SharedTopicStoreTest : public VornBusTest, public ::testing::WithParamInterface<SharedStoreCase> {};

// Plain and payload publishes of a topic share one store. A plain handler is called without the
// payload, and a text handler gets an empty string for an entry that has none. Whoever comes first
// empties the store for both sides.
TEST_P(SharedTopicStoreTest, EitherTopicChannelTakesTheWholeStore) {
  const SharedStoreCase& c = GetParam();
  Listener first = Make("first"), plainLate = Make("plainLate"), payloadLate = Make("payloadLate");
  if (c.publishWithPayload) {
    VornBus::Publish(kNumberAsText, "x");
  } else {
    VornBus::Publish(kNumberPlain);
  }
  if (c.firstSubscriberTakesPayload) {
    VornBus::Subscribe(kNumberAsText, &first, &Listener::OnText);
  } else {
    VornBus::Subscribe(kNumberPlain, &first, &Listener::OnPlain);
  }
  EXPECT_EQ(log, c.expectedFirst);

  // The store is gone for both channels.
  VornBus::Subscribe(kNumberPlain, &plainLate, &Listener::OnPlain);
  VornBus::Subscribe(kNumberAsText, &payloadLate, &Listener::OnText);
  EXPECT_EQ(log, c.expectedFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedTopicStoreTest,
    ::testing::Values(SharedStoreCase{"PayloadToPlainHandler", true, false, {"first"}},
                      SharedStoreCase{"PlainToTextHandlerGetsEmpty", false, true, {"first:''"}},
                      SharedStoreCase{"PayloadToPayloadHandler", true, true, {"first:'x'"}},
                      SharedStoreCase{"PlainToPlainHandler", false, false, {"first"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(VornBusTest, EntryThatDoesNotConvertFailsTheHandOverAndStaysStored) {
  Listener value = Make("value"), next = Make("next");
  VornBus::Publish(kNumberPlain);  // no payload for a value handler
  // Unlike the text handler above, an int handler has no value to take for a missing payload, so
  // the hand-over throws out of Subscribe.
  EXPECT_THROW(VornBus::Subscribe(kNumber, &value, &Listener::OnNumber), BusTypeError);

  // Still subscribed.
  VornBus::Publish(kNumber, 5);
  // The new publish goes straight to the handler, and the older stored entry is not tried again
  // with it.
  EXPECT_EQ(log, (Log{"value:5"}));

  // The store went to nobody, so the next subscriber of the topic gets it.
  VornBus::Subscribe(kNumberPlain, &next, &Listener::OnPlain);
  EXPECT_EQ(log, (Log{"value:5", "next"}));
}

// A hand-over that throws takes nothing out of the store, not even the entry already delivered. So
// 1 reaches the thrower and later also the next subscriber, and the handler itself stays
// registered until it is removed.
TEST_F(VornBusTest, HandlerThrowingDuringHandOverLeavesTheStoreWhole) {
  VornBus::Publish(N(1));
  VornBus::Publish(N(2));
  VornBus::Publish(N(3));
  auto thrower = HandlerId::Unique();
  EXPECT_THROW(VornBus::Subscribe<Note>(thrower,
                                        [&](const std::shared_ptr<Note>& n) {
                                          log.push_back("t:" + std::to_string(n->value));
                                          if (n->value == 2) throw std::runtime_error("boom");
                                        }),
               std::runtime_error);
  EXPECT_EQ(log, (Log{"t:1", "t:2"}));
  EXPECT_TRUE(VornBus::HasSubscriber<Note>());

  VornBus::Unsubscribe<Note>(thrower);
  Listener next = Make("next");
  VornBus::Subscribe(&next, &Listener::OnNote);
  EXPECT_EQ(log, (Log{"t:1", "t:2", "next:1", "next:2", "next:3"}));
}

TEST_F(VornBusTest, HandlerLeavingDuringHandOverLeavesTheRestStored) {
  VornBus::Publish(kNumber, 1);
  VornBus::Publish(kNumber, 2);
  VornBus::Publish(kNumber, 3);
  auto id = HandlerId::Unique();
  VornBus::Subscribe(kNumber, id, [&](int v) {
    log.push_back("q:" + std::to_string(v));
    // Leaving is not a failure: the delivered 1 is used up, the hand-over stops, and 2 and 3 wait
    // for the next subscriber. Compare the throwing case, where 1 comes again.
    VornBus::Unsubscribe(kNumber, id);
  });
  Listener next = Make("next");
  VornBus::Subscribe(kNumber, &next, &Listener::OnNumber);
  EXPECT_EQ(log, (Log{"q:1", "next:2", "next:3"}));
}

TEST_F(VornBusTest, StoreGrowingDuringHandOverKeepsTheNewEntryForTheOtherChannel) {
  VornBus::Publish(kNumberPlain);
  auto id = HandlerId::Unique();
  VornBus::Subscribe(kNumberPlain, id, [&] {
    log.push_back("plain");
    // The store of this key is being handed over at this moment, so the new entry must survive the
    // clean-up that follows the hand-over.
    VornBus::Publish(kNumber, 9);  // no payload handler: stored, not handed to this handler
  });
  EXPECT_EQ(log, (Log{"plain"}));

  Listener payload = Make("payload");
  VornBus::Subscribe(kNumber, &payload, &Listener::OnNumber);
  EXPECT_EQ(log, (Log{"plain", "payload:9"}));
}

TEST_F(VornBusTest, SubscriberAddedDuringHandOverGetsNothingOfIt) {
  VornBus::Publish(N(1));
  VornBus::Publish(N(2));
  Listener inner = Make("inner");
  bool added = false;
  VornBus::Subscribe<Note>(HandlerId::Unique(), [&](const std::shared_ptr<Note>& n) {
    log.push_back("outer:" + std::to_string(n->value));
    // The outer handler runs once for each stored note, so the flag keeps inner from being
    // registered twice.
    if (!added) {
      added = true;
      VornBus::Subscribe(&inner, &Listener::OnNote);
    }
  });
  // The stored notes belong to the subscriber whose hand-over is running, so inner gets neither 1,
  // during which it joined, nor 2.
  EXPECT_EQ(log, (Log{"outer:1", "outer:2"}));
}

// ---- delivery

TEST_F(VornBusTest, HandlersRunInSubscriptionOrder) {
  Listener a = Make("a"), b = Make("b"), c = Make("c");
  for (Listener* l : {&a, &b, &c}) VornBus::Subscribe(kPlain, l, &Listener::OnPlain);
  VornBus::Publish(kPlain);
  // Taking out the middle handler must not disturb the order of the others.
  VornBus::Unsubscribe(kPlain, &b, &Listener::OnPlain);
  VornBus::Publish(kPlain);
  EXPECT_EQ(log, (Log{"a", "b", "c", "a", "c"}));
}

TEST_F(VornBusTest, ThrowingHandlerSkipsTheRestOfThatPublishOnly) {
  Listener a = Make("a"), c = Make("c");
  bool fail = true;
  VornBus::Subscribe(kNumber, &a, &Listener::OnNumber);
  VornBus::Subscribe(kNumber, HandlerId::Unique(), [&](int) {
    log.push_back("b");
    if (fail) throw std::runtime_error("boom");
  });
  VornBus::Subscribe(kNumber, &c, &Listener::OnNumber);

  // The exception reaches the publisher, and c, which comes after the failing handler, is skipped
  // for this publish. All three stay registered, as the second publish shows.
  EXPECT_THROW(VornBus::Publish(kNumber, 1), std::runtime_error);
  EXPECT_EQ(log, (Log{"a:1", "b"}));

  fail = false;
  VornBus::Publish(kNumber, 2);
  EXPECT_EQ(log, (Log{"a:1", "b", "a:2", "b", "c:2"}));

  // The failed publish was not stored.
  Listener late = Make("late");
  VornBus::Unsubscribe(kNumber, &a, &Listener::OnNumber);
  // A plain subscriber would take whatever is stored under this key, so the unchanged log shows
  // that nothing was.
  VornBus::Subscribe(kNumberPlain, &late, &Listener::OnPlain);
  EXPECT_EQ(log.size(), 5u);
}

// An int payload is not converted for a float handler. That handler was registered first, so the
// error comes before a has its turn, although a would have accepted the value.
TEST_F(VornBusTest, PayloadOfAnotherTypeOnTheTopicIsATypeError) {
  Listener a = Make("a");
  std::vector<float> floats;
  VornBus::Subscribe(kNumberAsFloat, HandlerId::Unique(), [&](float f) { floats.push_back(f); });
  VornBus::Subscribe(kNumber, &a, &Listener::OnNumber);
  EXPECT_THROW(VornBus::Publish(kNumber, 3), BusTypeError);
  EXPECT_TRUE(floats.empty());
  EXPECT_TRUE(log.empty());  // the delivery ended at the failing wrapper
}

TEST_F(VornBusTest, MessageObjectIsSharedAndValuePayloadIsCopied) {
  std::vector<int> seen;
  // Both handlers and the publisher hold the same Note, so 1 plus 10 is seen as 11 by all of them.
  VornBus::Subscribe<Note>(HandlerId::Unique(), [&](const std::shared_ptr<Note>& n) { n->value += 10; });
  VornBus::Subscribe<Note>(HandlerId::Unique(), [&](const std::shared_ptr<Note>& n) { seen.push_back(n->value); });
  auto note = N(1);
  VornBus::Publish(note);
  EXPECT_EQ(seen, (std::vector<int>{11}));
  EXPECT_EQ(note->value, 11);

  std::vector<std::string> texts;
  // Each handler gets its own copy of a value payload, so the added "!" is lost and the next
  // handler still reads "hi".
  VornBus::Subscribe(kNumberAsText, HandlerId::Unique(), [&](std::string& t) { t += "!"; });
  VornBus::Subscribe(kNumberAsText, HandlerId::Unique(), [&](std::string& t) { texts.push_back(t); });
  VornBus::Publish(kNumberAsText, "hi");
  EXPECT_EQ(texts, (std::vector<std::string>{"hi"}));
}

TEST_F(VornBusTest, StoredValueIsOneCopyPerPublish) {
  std::string text = "kept";
  VornBus::Publish(kNumberAsText, text);
  // Changing the publisher's variable afterwards must not reach the stored entry.
  text = "changed";
  std::vector<std::string> got;
  VornBus::Subscribe(kNumberAsText, HandlerId::Unique(), [&](const std::string& t) { got.push_back(t); });
  EXPECT_EQ(got, (std::vector<std::string>{"kept"}));
}

// The key is the type named at the publish call. A shared_ptr of DerivedNote passes the BaseNote
// handler by and is stored, while the same kind of object held as a BaseNote pointer reaches the
// base handler and not the derived one.
TEST_F(VornBusTest, TypedKeyIsTheStaticType) {
  Listener base = Make("base"), derived = Make("derived");
  VornBus::Subscribe(&base, &Listener::OnBase);
  VornBus::Publish(std::make_shared<DerivedNote>());  // no handler of DerivedNote: stored
  EXPECT_TRUE(log.empty());

  VornBus::Subscribe(&derived, &Listener::OnDerived);
  EXPECT_EQ(log, (Log{"derived:derived"}));

  std::shared_ptr<BaseNote> asBase = std::make_shared<DerivedNote>();
  VornBus::Publish(asBase);
  EXPECT_EQ(log, (Log{"derived:derived", "base:base"}));
}

TEST_F(VornBusTest, HandlerOfABaseTypeCanListenToADerivedKey) {
  Listener l = Make("l");
  VornBus::Subscribe<DerivedNote>(&l, &Listener::OnBase);
  VornBus::Publish(std::make_shared<DerivedNote>());
  // The explicit type picks the key, so Unsubscribe has to name DerivedNote as well; left to the
  // method's parameter it would look under BaseNote.
  VornBus::Unsubscribe<DerivedNote>(&l, &Listener::OnBase);
  VornBus::Publish(std::make_shared<DerivedNote>());
  EXPECT_EQ(log, (Log{"l:base"}));
}

TEST_F(VornBusTest, HasSubscriberRules) {
  Listener l = Make("l");
  EXPECT_FALSE(VornBus::HasSubscriber<Note>());
  VornBus::Subscribe(&l, &Listener::OnNote);
  EXPECT_TRUE(VornBus::HasSubscriber<Note>());
  VornBus::Unsubscribe(&l, &Listener::OnNote);
  EXPECT_FALSE(VornBus::HasSubscriber<Note>());

  VornBus::Subscribe(kNumber, &l, &Listener::OnNumber);
  // The question covers the plain channel alone, so a false answer does not mean that the topic
  // has no listeners at all.
  EXPECT_FALSE(VornBus::HasSubscriber(kNumberPlain));  // payload handlers are not counted
  VornBus::Subscribe(kNumberPlain, &l, &Listener::OnPlain);
  EXPECT_TRUE(VornBus::HasSubscriber(kNumberPlain));
}

// ---- handler identity

enum class Channel { Typed, Plain, Payload };

class HandlerIdentityTest : public VornBusTest, public ::testing::WithParamInterface<Channel> {
 protected:
  void Sub(Listener& l) {
    switch (GetParam()) {
      case Channel::Typed: VornBus::Subscribe(&l, &Listener::OnNote); break;
      case Channel::Plain: VornBus::Subscribe(kPlain, &l, &Listener::OnPlain); break;
      case Channel::Payload: VornBus::Subscribe(kNumber, &l, &Listener::OnNumber); break;
    }
  }
  void Unsub(Listener& l) {
    switch (GetParam()) {
      case Channel::Typed: VornBus::Unsubscribe(&l, &Listener::OnNote); break;
      case Channel::Plain: VornBus::Unsubscribe(kPlain, &l, &Listener::OnPlain); break;
      case Channel::Payload: VornBus::Unsubscribe(kNumber, &l, &Listener::OnNumber); break;
    }
  }
  // Publishes once and returns the number of calls it caused. The log is cleared before and after,
  // so counts do not add up. With no handler left the publish would be stored instead, which is
  // why the test keeps one other listener.
  std::size_t CallsPerPublish() {
    log.clear();
    switch (GetParam()) {
      case Channel::Typed: VornBus::Publish(N(0)); break;
      case Channel::Plain: VornBus::Publish(kPlain); break;
      case Channel::Payload: VornBus::Publish(kNumber, 0); break;
    }
    std::size_t n = log.size();
    log.clear();
    return n;
  }
};

// Subscribing twice gives two registrations, and each Unsubscribe takes one away: 3 calls, then 2,
// then 1. Further calls for l, or for a listener that never joined, change nothing.
TEST_P(HandlerIdentityTest, EachUnsubscribeRemovesOneRegistration) {
  Listener l = Make("l"), other = Make("other");
  Sub(l);
  Sub(l);
  Sub(other);
  EXPECT_EQ(CallsPerPublish(), 3u);
  Unsub(l);
  EXPECT_EQ(CallsPerPublish(), 2u);
  Unsub(l);
  EXPECT_EQ(CallsPerPublish(), 1u);  // the first registration goes too
  Unsub(l);                          // nothing left of l: no change
  Listener never = Make("never");
  Unsub(never);
  EXPECT_EQ(CallsPerPublish(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Channels, HandlerIdentityTest,
                         ::testing::Values(Channel::Typed, Channel::Plain, Channel::Payload));

TEST_F(VornBusTest, ClosuresAreKnownByTheirId) {
  int owner = 0;
  int calls = 0;
  // A lambda cannot be compared with another, so an owner address and a tag identify it. The int
  // serves as an address only.
  VornBus::Subscribe(kPlain, HandlerId::Of(&owner, "a"), [&] { ++calls; });
  VornBus::Subscribe(kPlain, HandlerId::Of(&owner, "b"), [&] { calls += 10; });
  VornBus::Unsubscribe(kPlain, HandlerId::Of(&owner, "a"));
  // A fresh unique id matches no registration, so this removes nothing.
  VornBus::Unsubscribe(kPlain, HandlerId::Unique());
  VornBus::Publish(kPlain);
  // Adding 1 or 10 shows which closure ran: 10 means that "b" ran once and "a" not at all.
  EXPECT_EQ(calls, 10);
}

// ---- changes during delivery

TEST_F(VornBusTest, NestedPublishToTheSameKeyRunsAtOnce) {
  Listener tail = Make("tail");
  VornBus::Subscribe(kNumber, HandlerId::Unique(), [&](int v) {
    log.push_back("head:" + std::to_string(v));
    // Limited to the value 1, or the nested publish would recurse without end.
    if (v == 1) VornBus::Publish(kNumber, 2);
  });
  VornBus::Subscribe(kNumber, &tail, &Listener::OnNumber);
  VornBus::Publish(kNumber, 1);
  // The inner publish runs through all handlers before the outer one goes on, so tail sees 2
  // before 1. Handlers cannot rely on publishes arriving in the order they were started.
  EXPECT_EQ(log, (Log{"head:1", "head:2", "tail:2", "tail:1"}));
}

TEST_F(VornBusTest, HandlerRemovedDuringDeliveryIsNotCalledAfterwards) {
  Listener b = Make("b");
  VornBus::Subscribe(kPlain, HandlerId::Unique(), [&] {
    log.push_back("a");
    // Handler b is still waiting for its turn in this delivery, so the bus has to check again
    // before each call whether a handler is still registered.
    VornBus::Unsubscribe(kPlain, &b, &Listener::OnPlain);
  });
  VornBus::Subscribe(kPlain, &b, &Listener::OnPlain);
  VornBus::Publish(kPlain);
  VornBus::Publish(kPlain);
  EXPECT_EQ(log, (Log{"a", "a"}));
}

// A receiver that leaves the bus when it is destroyed, as scene components do.
struct Leaver {
  int* calls;
  explicit Leaver(int* c) : calls(c) { VornBus::Subscribe(kPlain, this, &Leaver::On); }
  // Has to name the same topic and method as the constructor, or the registration would stay
  // behind with a dead address.
  ~Leaver() { VornBus::Unsubscribe(kPlain, this, &Leaver::On); }
  void On() { ++*calls; }
};

TEST_F(VornBusTest, ReceiverDestroyedDuringDeliveryIsNotCalled) {
  int calls = 0;
  std::unique_ptr<Leaver> victim;
  // Registered before the victim exists, so it runs first and destroys the next receiver in line.
  // The bus must then skip that entry without touching the object.
  VornBus::Subscribe(kPlain, HandlerId::Unique(), [&] { victim.reset(); });
  victim = std::make_unique<Leaver>(&calls);
  VornBus::Publish(kPlain);
  EXPECT_EQ(calls, 0);
}

TEST_F(VornBusTest, HandlerAddedDuringDeliveryHearsTheNextPublish) {
  Listener late = Make("late");
  bool added = false;
  VornBus::Subscribe(kNumber, HandlerId::Unique(), [&](int) {
    if (!added) {
      added = true;
      VornBus::Subscribe(kNumber, &late, &Listener::OnNumber);
    }
  });
  VornBus::Publish(kNumber, 1);
  VornBus::Publish(kNumber, 2);
  // Handler late joined while 1 was being delivered, so the first value it hears is 2.
  EXPECT_EQ(log, (Log{"late:2"}));
}

// A handler that joins during a delivery hears a publish made later inside that same delivery, keeps
// its place behind the others afterwards, and can leave again before the delivery ends.
TEST_F(VornBusTest, HandlerJoiningDuringDeliveryHearsANestedPublishAndKeepsItsPlace) {
  struct Case {
    const char* name;
    bool leaveBeforeTheEnd;
    Log expected;
  };
  // While 1 is delivered, head adds late and publishes 2, which reaches head, tail and late. The
  // outer delivery then goes on with tail:1 and leaves late out. For 3 the new handler comes last,
  // or is absent if it has left.
  const std::vector<Case> cases = {
      {"stays", false, {"head:1", "head:2", "tail:2", "late:2", "tail:1", "head:3", "tail:3", "late:3"}},
      {"leaves", true, {"head:1", "head:2", "tail:2", "late:2", "tail:1", "head:3", "tail:3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the handlers of the previous case, which refer to listeners that no longer exist.
    VornBus::ResetForTests();
    log.clear();
    Listener late = Make("late");
    Listener tail = Make("tail");
    VornBus::Subscribe(kNumber, HandlerId::Unique(), [&](int v) {
      log.push_back("head:" + std::to_string(v));
      if (v != 1) return;
      VornBus::Subscribe(kNumber, &late, &Listener::OnNumber);
      VornBus::Publish(kNumber, 2);
      // Comes after the nested publish, so late has already heard 2 in both cases and misses just
      // the 3.
      if (c.leaveBeforeTheEnd) VornBus::Unsubscribe(kNumber, &late, &Listener::OnNumber);
    });
    VornBus::Subscribe(kNumber, &tail, &Listener::OnNumber);
    VornBus::Publish(kNumber, 1);
    VornBus::Publish(kNumber, 3);
    EXPECT_EQ(log, c.expected);
  }
}

// ---- tap

TEST_F(VornBusTest, TapSeesEveryPublishWithoutTakingStoredOnes) {
  std::vector<PublishRecord> records;
  std::vector<std::string> shownInts;
  VornBus::SetTap([&](const PublishRecord& r) {
    records.push_back(r);
    // The cast throws if the payload is not an int, so this tap suits a test whose payload topic
    // is kNumber.
    if (r.channel == BusChannel::TopicWithPayload) shownInts.push_back(std::to_string(std::any_cast<int>(*r.payload)));
  });
  Listener l = Make("l");
  VornBus::Publish(kNumber, 4);
  VornBus::Subscribe(kNumber, &l, &Listener::OnNumber);
  VornBus::Publish(kNumber, 5);
  VornBus::Publish(N(1));
  VornBus::Publish(kPlain);

  // One record for each of the four publishes; handing the stored 4 to the new subscriber adds
  // none.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(log, (Log{"l:4", "l:5"}));  // the stored publish still reached the subscriber
  EXPECT_EQ(shownInts, (std::vector<std::string>{"4", "5"}));

  EXPECT_EQ(records[0].key, "test_events.number");
  // The flag tells that nobody was listening at the time of the publish, and it stays true in the
  // record although l received the 4 later.
  EXPECT_TRUE(records[0].stored);
  EXPECT_EQ(records[0].description, "4");
  EXPECT_FALSE(records[1].stored);
  EXPECT_EQ(records[1].handlerCount, 1u);
  EXPECT_EQ(records[2].channel, BusChannel::Typed);
  EXPECT_EQ(records[2].key, "(anonymous namespace)::Note");
  EXPECT_TRUE(records[2].stored);
  EXPECT_EQ(records[3].channel, BusChannel::Topic);
  EXPECT_TRUE(records[3].stored);
}

}  // namespace
