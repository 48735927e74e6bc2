#include "Platform/Device/Haptics.h"

#include "Platform/Log/RecentRecords.h"
#include "Platform/Time/Time.h"

namespace Platform {
namespace {

// The most recent pulses only, so a long run does not grow.
RecentRecords<Haptics::Pulse>& Pulses() {
  static RecentRecords<Haptics::Pulse> pulses;
  return pulses;
}

}  // namespace

void Haptics::Play(HapticType type) { Pulses().Add({type, Time::realtimeSinceStartup()}); }
const std::vector<Haptics::Pulse>& Haptics::Played() { return Pulses().Items(); }
void Haptics::Clear() { Pulses().Clear(); }

}  // namespace Platform
