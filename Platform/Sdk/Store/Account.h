#pragma once
// What the store stand-in keeps for the player's account across runs, and the text of its file
// "SandboxStore.json": the purchases paid and not yet confirmed (handed over again at every start),
// the non-consumables bought, and the purchases made outside the app that have joined the account.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk::Store {

/// A purchase the store holds until the game confirms it.
struct Transaction {
  std::string productId;
  std::string transactionId;
  std::string receipt;

  bool operator==(const Transaction&) const = default;
};

struct Account {
  std::vector<Transaction> pending;  // paid, not yet confirmed
  std::set<std::string> owned;       // non-consumables bought
  std::set<std::string> seeded;      // "pendingAtStart" ids already turned into transactions

  bool operator==(const Account&) const = default;
};

/// Reads the text of an account file. False, with `error` set, when it is not a JSON object. Inside
/// it every value is checked: an entry or member of the wrong kind is skipped and named, with `file`,
/// in one line of `problems` ("SandboxStore.json: pending[1].productId must be a text; the entry is
/// skipped"), and the rest is read.
bool ReadAccount(std::string_view text, const std::string& file, Account& out, std::string& error,
                 std::vector<std::string>& problems);

/// The text of the account file, which ReadAccount reads back as the same account.
std::string WriteAccount(const Account& account);

}  // namespace Platform::Sdk::Store
