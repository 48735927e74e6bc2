/*
 * Connects the level countdown to the event bus and draws the time left as a ring. START_TIMER and
 * LEVEL_END arrive through the subscriptions, each display update goes through FillFor and then
 * ColorFor, and completion is published as TIME_FINISHED.
 */
#include "Levels/Glass/GlassTimer.h"

#include <algorithm>

#include "Levels/Glass/GlassLevelEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/MathUtils.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
using Platform::Color;

void GlassTimer::SetSubscriptions() {
  // The flag makes repeated calls harmless: each handler is subscribed once and removed once.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(GlassLevelEvents::START_TIMER, this, &GlassTimer::StartTimer);
  VornBus::Subscribe(GlassLevelEvents::LEVEL_END, this, &GlassTimer::LevelEnd);
}

void GlassTimer::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(GlassLevelEvents::START_TIMER, this, &GlassTimer::StartTimer);
  VornBus::Unsubscribe(GlassLevelEvents::LEVEL_END, this, &GlassTimer::LevelEnd);
}

float GlassTimer::FillFor(float remaining) const {
  // A clock without a duration has nothing to fill (and must not divide by zero).
  if (maxDuration <= 0) return 0.0f;
  // With 30 seconds on the clock, 15 left give 0.5; negative time counts as zero.
  return Utils::MathUtils::Remap(std::max(remaining, 0.0f), 0.0f, static_cast<float>(maxDuration), 0.0f, 1.0f);
}

Color GlassTimer::ColorFor(float f) const {
  // The blend uses f itself in both halves, so the colour steps at the half.
  const float t = std::clamp(f, 0.0f, 1.0f);
  // Exactly 0.5 belongs to the lower half.
  if (f > 0.5f) return Color::Lerp(FillColor(1), FillColor(0), t);
  return Color::Lerp(FillColor(2), FillColor(1), t);
}

void GlassTimer::OnReset() {
  if (auto* ring = outerCircle.get()) ring->SetFillAmount(1.0f);
}

void GlassTimer::OnDisplay(float remaining) {
  auto* ring = outerCircle.get();
  if (!ring) return;
  const float f = FillFor(remaining);
  ring->SetFillAmount(f);
  ring->SetColor(ColorFor(f).ToVec4());
}

void GlassTimer::OnCountdownComplete() { VornBus::Publish(GlassLevelEvents::TIME_FINISHED); }

// A short list repeats its last colour, so two colours serve index 2 with the second; an empty
// list gives white.
Color GlassTimer::FillColor(std::size_t i) const {
  if (i < fillColors.size()) return fillColors[i];
  return fillColors.empty() ? Color::white() : fillColors.back();
}

}  // namespace Vorn::Game::Levels::Glass
