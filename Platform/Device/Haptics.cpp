#include "Platform/Device/Haptics.h"

#include "Platform/Time/Time.h"

namespace Platform {
namespace {

std::vector<Haptics::Pulse>& Pulses() {
  static std::vector<Haptics::Pulse> pulses;
  return pulses;
}

}  // namespace

void Haptics::Play(HapticType type) { Pulses().push_back({type, Time::realtimeSinceStartup()}); }
const std::vector<Haptics::Pulse>& Haptics::Played() { return Pulses(); }
void Haptics::Clear() { Pulses().clear(); }

}  // namespace Platform
