#pragma once
// Settings of the remote-configuration start, read from the resource "Settings/RemoteConfig".

#include <string>

namespace Vorn::SDK::Firebase {

struct FirebaseSettings {
  /// Seconds (unscaled) the start-up waits for remote configuration; then it goes on with the values
  /// it has, and a later answer is still applied once.
  double StartTimeoutSeconds = 10.0;

  /// The values of the resource, read once; these defaults (and an error line) when it is missing or bad.
  static const FirebaseSettings& Get();
  /// Reads the settings from JSON text: fields left out keep their defaults. False, with `out` untouched
  /// and an error text, when the text is not such an object or a field has the wrong type or is negative.
  static bool FromJson(const std::string& text, FirebaseSettings& out, std::string& error);
};

}  // namespace Vorn::SDK::Firebase
