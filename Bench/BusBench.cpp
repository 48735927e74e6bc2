// How long one bus publish takes on each channel, with a few handlers, and a subscribe/unsubscribe pair;
// and side by side at 1, 10 and 100 receivers: the bus, a plain list of std::function, and
// Boost.Signals2, each delivering the same message to receivers that count it.

#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace {

using Vorn::Events::HandlerId;
using Vorn::Events::LevelEvents;
using Vorn::Events::SoundEvents;
using Vorn::Events::VornBus;
using Vorn::Game::Component::Sound::WhichSound;

// Shared by the handlers of every benchmark here and never set back to zero; it gives them a
// visible effect and is not itself a reported figure.
int received = 0;

// Subscribes the requested number of handlers before the timed loop, so only Publish is measured.
// With Arg(4), one iteration delivers one message to four handlers.
void TypedPublish(benchmark::State& state) {
  // The bus is process-wide, so handlers left by an earlier benchmark would add to the receivers
  // counted here.
  VornBus::ResetForTests();
  for (int i = 0; i < state.range(0); ++i) {
    VornBus::Subscribe<LevelEvents::OnLevelEnd>(HandlerId::Unique(), [](const auto&) { ++received; });
  }
  // Made once outside the loop, which keeps the allocation of the message out of the timing.
  auto message = std::make_shared<LevelEvents::OnLevelEnd>();
  for (auto _ : state) VornBus::Publish(message);
  VornBus::ResetForTests();
}
BENCHMARK(TypedPublish)->Arg(1)->Arg(4)->Arg(16);

// The same measurement for the channel addressed by a key, where the payload is a plain enum value
// instead of a shared message object.
void PayloadPublish(benchmark::State& state) {
  VornBus::ResetForTests();
  for (int i = 0; i < state.range(0); ++i) {
    VornBus::Subscribe(SoundEvents::PLAY, HandlerId::Unique(), [](WhichSound) { ++received; });
  }
  for (auto _ : state) VornBus::Publish(SoundEvents::PLAY, WhichSound::Button);
  VornBus::ResetForTests();
}
BENCHMARK(PayloadPublish)->Arg(1)->Arg(4)->Arg(16);

void SubscribeUnsubscribe(benchmark::State& state) {
  VornBus::ResetForTests();
  VornBus::Subscribe(SoundEvents::STOP_ALL, HandlerId::Unique(), [] { ++received; });  // keeps the key alive
  // One id serves all iterations: making ids is not timed, and each Unsubscribe removes exactly
  // what the Subscribe before it added, so the handler count goes from 1 to 2 and back.
  const HandlerId id = HandlerId::Unique();
  for (auto _ : state) {
    VornBus::Subscribe(SoundEvents::STOP_ALL, id, [] { ++received; });
    VornBus::Unsubscribe(SoundEvents::STOP_ALL, id);
  }
  VornBus::ResetForTests();
}
BENCHMARK(SubscribeUnsubscribe);

// ---- side by side

void BusTyped(benchmark::State& state) {
  VornBus::ResetForTests();
  for (int i = 0; i < state.range(0); ++i) {
    VornBus::Subscribe<LevelEvents::OnLevelEnd>(HandlerId::Unique(), [](const auto&) { ++received; });
  }
  auto message = std::make_shared<LevelEvents::OnLevelEnd>();
  for (auto _ : state) VornBus::Publish(message);
  // Marks the counter as used, so the compiler cannot treat the handlers' increments as dead work.
  benchmark::DoNotOptimize(received);
  VornBus::ResetForTests();
}

// The baseline for the typed bus: a direct walk over the callables with no channel lookup. The
// message goes by const reference, so passing it on does not touch its reference count.
void FunctionListTyped(benchmark::State& state) {
  std::vector<std::function<void(const std::shared_ptr<LevelEvents::OnLevelEnd>&)>> list;
  for (int i = 0; i < state.range(0); ++i) list.emplace_back([](const auto&) { ++received; });
  auto message = std::make_shared<LevelEvents::OnLevelEnd>();
  for (auto _ : state) {
    for (const auto& f : list) f(message);
  }
  benchmark::DoNotOptimize(received);
}

// The signal is local and takes its connections with it when the function returns, so no reset is
// needed as with the bus.
void Signals2Typed(benchmark::State& state) {
  boost::signals2::signal<void(const std::shared_ptr<LevelEvents::OnLevelEnd>&)> signal;
  for (int i = 0; i < state.range(0); ++i) signal.connect([](const auto&) { ++received; });
  auto message = std::make_shared<LevelEvents::OnLevelEnd>();
  for (auto _ : state) signal(message);
  benchmark::DoNotOptimize(received);
}

void BusPayload(benchmark::State& state) {
  VornBus::ResetForTests();
  for (int i = 0; i < state.range(0); ++i) {
    VornBus::Subscribe(SoundEvents::PLAY, HandlerId::Unique(), [](WhichSound) { ++received; });
  }
  for (auto _ : state) VornBus::Publish(SoundEvents::PLAY, WhichSound::Button);
  benchmark::DoNotOptimize(received);
  VornBus::ResetForTests();
}

// Baseline for the keyed channel; the enum is passed by value, as the bus handlers take it.
void FunctionListPayload(benchmark::State& state) {
  std::vector<std::function<void(WhichSound)>> list;
  for (int i = 0; i < state.range(0); ++i) list.emplace_back([](WhichSound) { ++received; });
  for (auto _ : state) {
    for (const auto& f : list) f(WhichSound::Button);
  }
  benchmark::DoNotOptimize(received);
}

void Signals2Payload(benchmark::State& state) {
  boost::signals2::signal<void(WhichSound)> signal;
  for (int i = 0; i < state.range(0); ++i) signal.connect([](WhichSound) { ++received; });
  for (auto _ : state) signal(WhichSound::Button);
  benchmark::DoNotOptimize(received);
}

// The six share the same receiver counts, so rows with equal arguments can be compared directly;
// adding a count to one means adding it to its two rivals.
BENCHMARK(BusTyped)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(FunctionListTyped)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(Signals2Typed)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BusPayload)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(FunctionListPayload)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(Signals2Payload)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
