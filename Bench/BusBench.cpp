// How long one bus publish takes on each channel, with a few handlers, and a subscribe/unsubscribe pair.

#include <benchmark/benchmark.h>

#include <memory>

#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace {

using Vorn::Events::HandlerId;
using Vorn::Events::LevelEvents;
using Vorn::Events::SoundEvents;
using Vorn::Events::VornBus;
using Vorn::Game::Component::Sound::WhichSound;

int received = 0;

void TypedPublish(benchmark::State& state) {
  VornBus::ResetForTests();
  for (int i = 0; i < state.range(0); ++i) {
    VornBus::Subscribe<LevelEvents::OnLevelEnd>(HandlerId::Unique(), [](const auto&) { ++received; });
  }
  auto message = std::make_shared<LevelEvents::OnLevelEnd>();
  for (auto _ : state) VornBus::Publish(message);
  VornBus::ResetForTests();
}
BENCHMARK(TypedPublish)->Arg(1)->Arg(4)->Arg(16);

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
  const HandlerId id = HandlerId::Unique();
  for (auto _ : state) {
    VornBus::Subscribe(SoundEvents::STOP_ALL, id, [] { ++received; });
    VornBus::Unsubscribe(SoundEvents::STOP_ALL, id);
  }
  VornBus::ResetForTests();
}
BENCHMARK(SubscribeUnsubscribe);

}  // namespace

BENCHMARK_MAIN();
