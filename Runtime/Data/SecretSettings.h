#pragma once
// The built-in secret values of the game state (analytics keys, developer password). They are build
// settings read from the resource "Settings/Secrets", never written to the save file.

#include <string>

namespace Vorn::Data {

struct SecretSettings {
  std::string AmplituteApiKey;
  std::string AmplituteSecretKey;
  std::string CheatPassword;

  /// The values of the resource, read once; empty values (and an error line) when it is missing or bad.
  static const SecretSettings& Get();
  /// Reads the settings from JSON text; false and an error text when it is not such an object.
  static bool FromJson(const std::string& text, SecretSettings& out, std::string& error);
};

}  // namespace Vorn::Data
