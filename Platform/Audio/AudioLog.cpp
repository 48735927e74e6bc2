#include "Platform/Audio/AudioLog.h"

#include <utility>

namespace Platform {
namespace {

std::vector<AudioEntry>& Store() {
  static std::vector<AudioEntry> entries;
  return entries;
}

}  // namespace

const std::vector<AudioEntry>& AudioLog::Entries() { return Store(); }

void AudioLog::Record(AudioEntry entry) { Store().push_back(std::move(entry)); }

void AudioLog::Clear() { Store().clear(); }

std::vector<AudioEntry> AudioLog::Of(AudioAction action, const std::string& clip) {
  std::vector<AudioEntry> found;
  for (const auto& e : Store()) {
    if (e.action == action && (clip.empty() || e.clip == clip)) found.push_back(e);
  }
  return found;
}

int AudioLog::PlayCount(const std::string& clip) {
  return static_cast<int>(Of(AudioAction::Play, clip).size() + Of(AudioAction::PlayOneShot, clip).size());
}

}  // namespace Platform
