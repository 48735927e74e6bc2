/*
 * Turns JSON text into sound definitions, all or nothing. LoadSounds fetches the text and FromJson
 * runs ReadItem on its entries, collecting them in a local list; the first bad entry ends the
 * load, and the caller's list is replaced only after the last one has passed. The reason for a
 * failure travels up in the error string.
 */
#include "Runtime/Game/Component/Sound/SoundView.h"

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Game/Component/Sound/WhichSoundNames.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Sound {

namespace {

using Json = nlohmann::json;

// The id, clip and length are required: without one, or with a value of the wrong type, the JSON
// library throws and the catch turns that into false. Other fields fall back to defaults, such as
// one copy at volume 1.
bool ReadItem(const Json& entry, SoundItem& item, std::string& error) {
  if (!entry.is_object()) {
    error = "a sound definition is not an object";
    return false;
  }
  try {
    item.name = entry.value("name", std::string());
    const std::string id = entry.at("soundName").get<std::string>();
    const auto sound = ParseWhichSound(id);
    if (!sound) {
      error = "unknown sound \"" + id + "\"";
      return false;
    }
    item.soundName = *sound;
    const std::string type = entry.value("soundType", std::string("Sound"));
    if (type != "Sound" && type != "Music") {
      error = "unknown sound type \"" + type + "\" for " + id;
      return false;
    }
    item.soundType = type == "Music" ? SoundType::Music : SoundType::Sound;
    item.soundAmount = entry.value("soundAmount", 1);
    item.sound = Platform::AudioClip::Create(entry.at("clip").get<std::string>(), entry.at("length").get<float>());
    item.isLoop = entry.value("isLoop", false);
    item.volume = entry.value("volume", 1.0f);
  } catch (const Json::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace

bool SoundView::FromJson(const std::string& text, std::vector<SoundItem>& out, std::string& error) {
  // With exceptions turned off, broken text gives a discarded value, which is no array and so
  // fails the next check.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_array()) {
    error = "the sound list is not a JSON array";
    return false;
  }
  std::vector<SoundItem> items;
  for (const Json& entry : json) {
    SoundItem item;
    if (!ReadItem(entry, item, error)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

bool SoundView::LoadSounds(const std::string& resource) {
  const auto text = Platform::Resources::LoadText(resource);
  std::string error = "the resource is missing";
  if (text && FromJson(*text, sounds, error)) return true;
  Utils::VornLogger::LogError("Sound definitions \"" + resource + "\" could not be read: " + error);
  return false;
}

}  // namespace Vorn::Game::Component::Sound
