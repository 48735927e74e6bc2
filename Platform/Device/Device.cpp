/*
 * Answers device queries from one in-memory record that the setters overwrite; nothing here asks
 * the operating system. Until something is set, the record describes an Android device on a local
 * network with English as its language.
 */
#include "Platform/Device/Device.h"

namespace Platform {
namespace {

struct State {
  std::string platform = "Android";
  std::string appVersion = "1.0.0";
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
  std::string language = "English";
  std::string languageCode = "eng";
  // Empty until the first OpenURL; each later call replaces the address before it.
  std::string lastUrl;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

std::string Device::platform() { return S().platform; }
std::string Device::appVersion() { return S().appVersion; }
Reachability Device::internetReachability() { return S().reachability; }
std::string Device::systemLanguage() { return S().language; }
std::string Device::interfaceLanguageCode() { return S().languageCode; }
void Device::OpenURL(const std::string& url) { S().lastUrl = url; }
std::string Device::lastOpenedURL() { return S().lastUrl; }
void Device::SetPlatform(const std::string& value) { S().platform = value; }
void Device::SetAppVersion(const std::string& value) { S().appVersion = value; }
void Device::SetInternetReachability(Reachability value) { S().reachability = value; }
void Device::SetSystemLanguage(const std::string& value) { S().language = value; }
void Device::SetInterfaceLanguageCode(const std::string& value) { S().languageCode = value; }
// Assigning a fresh State restores every default at once and also forgets the last opened address.
void Device::Reset() { S() = State{}; }

}  // namespace Platform
