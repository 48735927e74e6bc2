#pragma once
// Store receipts: the store signs each purchase's receipt with its key, and the game checks a receipt
// against the key it was given before it trusts the purchase. A receipt is a JSON text holding the
// store's name, the transaction id, the product id and an HMAC-SHA256 signature of the three.

#include <optional>
#include <string>

namespace Platform::Sdk::Store {

struct ReceiptContent {
  std::string store;
  std::string transactionId;
  std::string productId;
};

/// The receipt text of `content`, signed with `key`.
std::string SignReceipt(const ReceiptContent& content, const std::string& key);

class ReceiptValidator {
 public:
  explicit ReceiptValidator(std::string key) : key_(std::move(key)) {}

  /// The content of a receipt whose signature matches the key; empty, with `error` set, when the text
  /// is not a receipt, the signature does not match, or no key was given.
  std::optional<ReceiptContent> Validate(const std::string& receipt, std::string& error) const;

 private:
  std::string key_;
};

}  // namespace Platform::Sdk::Store
