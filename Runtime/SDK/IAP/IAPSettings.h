#pragma once
// Settings of the purchases, read from the resource "Settings/Store".

#include <string>

namespace Vorn::SDK::IAP {

struct IAPSettings {
  /// The key the store's receipts are checked with; empty means no receipt passes.
  std::string ReceiptKey;

  /// The values of the resource, read once; empty values (and an error line) when it is missing or bad.
  static const IAPSettings& Get();
  /// Reads the settings from JSON text. False, with `out` untouched and an error text, when the text
  /// is not such an object or a field has the wrong type.
  static bool FromJson(const std::string& text, IAPSettings& out, std::string& error);
};

}  // namespace Vorn::SDK::IAP
