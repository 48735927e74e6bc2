// Fuzz target of the store's account file reader: any bytes must be read or refused, never crash,
// hang or leak; whatever is read must be written as a text that reads back as the same account,
// with nothing to skip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Sdk/Store/Account.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Store = Platform::Sdk::Store;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Store::Account account;
  std::string error;
  std::vector<std::string> problems;
  if (!Store::ReadAccount(text, "SandboxStore.json", account, error, problems)) return 0;
  const std::string written = Store::WriteAccount(account);
  Store::Account again;
  problems.clear();
  if (!Store::ReadAccount(written, "SandboxStore.json", again, error, problems)) std::abort();
  if (!problems.empty() || !(again == account)) std::abort();  // the writer wrote what the reader skips
  if (Store::WriteAccount(again) != written) std::abort();      // a second round changed the file
  return 0;
}
