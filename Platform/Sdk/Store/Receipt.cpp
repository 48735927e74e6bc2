#include "Platform/Sdk/Store/Receipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

namespace Platform::Sdk::Store {
namespace {

std::string Signature(const ReceiptContent& content, const std::string& key) {
  // Lengths first, so that no two contents sign the same text.
  const std::string text = std::to_string(content.store.size()) + ":" + content.store + "|" +
                           std::to_string(content.transactionId.size()) + ":" + content.transactionId + "|" +
                           std::to_string(content.productId.size()) + ":" + content.productId;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &length);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace

std::string SignReceipt(const ReceiptContent& content, const std::string& key) {
  return nlohmann::json{{"Store", content.store},
                        {"TransactionID", content.transactionId},
                        {"ProductId", content.productId},
                        {"Signature", Signature(content, key)}}
      .dump();
}

std::optional<ReceiptContent> ReceiptValidator::Validate(const std::string& receipt, std::string& error) const {
  if (key_.empty()) {
    error = "no receipt key is set";
    return std::nullopt;
  }
  const auto json = nlohmann::json::parse(receipt, nullptr, false);
  const auto text = [&](const char* name) -> const nlohmann::json* {
    if (!json.is_object()) return nullptr;
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? &*it : nullptr;
  };
  const auto* store = text("Store");
  const auto* transaction = text("TransactionID");
  const auto* product = text("ProductId");
  const auto* signature = text("Signature");
  if (!store || !transaction || !product || !signature) {
    error = "not a store receipt";
    return std::nullopt;
  }
  ReceiptContent content{store->get<std::string>(), transaction->get<std::string>(), product->get<std::string>()};
  const std::string expected = Signature(content, key_);
  const std::string given = signature->get<std::string>();
  if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
    error = "the receipt's signature does not match";
    return std::nullopt;
  }
  return content;
}

}  // namespace Platform::Sdk::Store
