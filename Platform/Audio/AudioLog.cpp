/*
 * Keeps the recent audio entries in one program-wide store and answers queries by scanning it.
 * Counts cover just the entries still kept, so an old start may no longer be included.
 */
#include "Platform/Audio/AudioLog.h"

#include <utility>

#include "Platform/Log/RecentRecords.h"

namespace Platform {
namespace {

// The most recent entries only, so a long run does not grow.
RecentRecords<AudioEntry>& Recent() {
  static RecentRecords<AudioEntry> entries;
  return entries;
}

const std::vector<AudioEntry>& Store() { return Recent().Items(); }

}  // namespace

const std::vector<AudioEntry>& AudioLog::Entries() { return Store(); }

void AudioLog::Record(AudioEntry entry) { Recent().Add(std::move(entry)); }

void AudioLog::Clear() { Recent().Clear(); }

std::vector<AudioEntry> AudioLog::Of(AudioAction action, const std::string& clip) {
  std::vector<AudioEntry> found;
  for (const auto& e : Store()) {
    // An empty clip name matches every clip, so PlayCount with an empty name counts all kept
    // starts.
    if (e.action == action && (clip.empty() || e.clip == clip)) found.push_back(e);
  }
  return found;
}

int AudioLog::PlayCount(const std::string& clip) {
  return static_cast<int>(Of(AudioAction::Play, clip).size() + Of(AudioAction::PlayOneShot, clip).size());
}

}  // namespace Platform
