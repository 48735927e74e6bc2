/*
 * Looks countdowns up by key and does their time arithmetic, keeping nothing between calls. The
 * sums rest on Elapsed, which measures from the saved start to the wall clock, so time spent with
 * the game closed counts too. CalculateRemaningTimeAndIntervalCount treats the duration as
 * repeating, while CalculateRemainingTime counts a single run and stays at zero afterwards.
 */
#include "Runtime/Game/Component/Countdown/CountdownService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "Platform/Time/Clock.h"

namespace Vorn::Game::Component::Countdown {

using Events::TimeSpan;

Countdown* CountdownService::Find(const std::string& key) const {
  auto it = countdowns.find(key);
  // The map keeps ownership, and a lookup does not create an entry.
  return it == countdowns.end() ? nullptr : it->second.get();
}

Data::DateTime CountdownService::Now() {
  return std::chrono::time_point_cast<Data::Ticks>(Platform::Clock::Now());
}

// Time since `firstEnterTime`; a start in the future (the device clock was set back) counts as just now.
TimeSpan CountdownService::Elapsed(Data::DateTime firstEnterTime) {
  return std::max(Now() - firstEnterTime, TimeSpan::zero());
}

int CountdownService::CalculateIntervalCount(Data::DateTime firstEnterTime, TimeSpan intervalDuration) {
  // A zero or negative interval would make the division below meaningless.
  if (intervalDuration <= TimeSpan::zero()) return 0;
  const float elapsed = std::chrono::duration<float>(Elapsed(firstEnterTime)).count();
  const float total = std::chrono::duration<float>(intervalDuration).count();
  const float intervals = std::floor(elapsed / total);
  // A start time of the smallest date lies far enough back to overflow an int.
  if (intervals >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (intervals <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(intervals);
}

std::pair<TimeSpan, int> CountdownService::CalculateRemaningTimeAndIntervalCount(Data::DateTime firstEnterTime,
                                                                                 TimeSpan totalDuration) {
  if (totalDuration <= TimeSpan::zero()) return {TimeSpan::zero(), 0};
  const TimeSpan elapsed = Elapsed(firstEnterTime);
  const int intervals = CalculateIntervalCount(firstEnterTime, totalDuration);
  // With 25 minutes elapsed and a 10-minute duration, 2 intervals have passed: 10 - (25 - 20)
  // leaves 5.
  TimeSpan remaining = totalDuration - (elapsed - totalDuration * static_cast<std::int64_t>(intervals));
  // A capped interval count leaves elapsed time unsubtracted, which can push the difference below
  // zero.
  if (remaining < TimeSpan::zero()) remaining = TimeSpan::zero();
  return {remaining, intervals};
}

TimeSpan CountdownService::CalculateRemainingTime(Data::DateTime firstEnterTime, TimeSpan totalDuration) {
  const TimeSpan remaining = totalDuration - Elapsed(firstEnterTime);
  return std::max(remaining, TimeSpan::zero());
}

int CountdownService::CalculateGainedAmount(Data::DateTime firstEnterTime, TimeSpan intervalDuration,
                                            int amountPerInterval, int currentAmount, int maxAmount) {
  if (currentAmount >= maxAmount) return currentAmount;
  const int intervals = CalculateIntervalCount(firstEnterTime, intervalDuration);
  if (intervals <= 0 || amountPerInterval <= 0) return currentAmount;
  // Widened because a large interval count times the amount can overflow an int. Holding 3 with 4
  // intervals of 1 gives 7, cut to 5 when that is the maximum.
  const long long gained = static_cast<long long>(currentAmount) +
                           static_cast<long long>(intervals) * static_cast<long long>(amountPerInterval);
  return static_cast<int>(std::min<long long>(gained, maxAmount));
}

}  // namespace Vorn::Game::Component::Countdown
