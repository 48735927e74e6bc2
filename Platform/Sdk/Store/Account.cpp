#include "Platform/Sdk/Store/Account.h"

#include <nlohmann/json.hpp>

namespace Platform::Sdk::Store {
namespace {

using nlohmann::json;

// The file nests three deep (the root, the held purchases, one purchase); deeper input is refused at
// once rather than built.
constexpr int kMaxDepth = 8;
struct TooDeep {};

// The text of `entry`'s member `name`, or the reason it has none.
bool TextMember(const json& entry, const char* name, std::string& out, std::string& why) {
  const auto it = entry.find(name);
  if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    why = std::string(name) + " must be a text that is not empty";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

void ReadHeld(const json& list, const std::string& file, Account& account, std::vector<std::string>& problems) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string field = "pending[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      problems.push_back(file + ": " + field + " must be an object; the entry is skipped");
      continue;
    }
    Transaction t;
    std::string why;
    const bool read = TextMember(entry, "productId", t.productId, why) &&
                      TextMember(entry, "transactionId", t.transactionId, why);
    if (read) {
      const auto receipt = entry.find("receipt");
      if (receipt == entry.end() || !receipt->is_string()) {
        problems.push_back(file + ": " + field + ".receipt must be a text; the entry is skipped");
        continue;
      }
      t.receipt = receipt->get<std::string>();
      account.pending.push_back(std::move(t));
      continue;
    }
    problems.push_back(file + ": " + field + "." + why + "; the entry is skipped");
  }
}

void ReadIds(const json& root, const char* name, const std::string& file, std::set<std::string>& out,
             std::vector<std::string>& problems) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  if (!it->is_array()) {
    problems.push_back(file + ": " + name + " must be a list of texts; it is skipped");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& id = (*it)[i];
    if (id.is_string() && !id.get_ref<const std::string&>().empty()) {
      out.insert(id.get<std::string>());
    } else {
      problems.push_back(file + ": " + name + "[" + std::to_string(i) + "] must be a text that is not empty; it is skipped");
    }
  }
}

}  // namespace

bool ReadAccount(std::string_view text, const std::string& file, Account& out, std::string& error,
                 std::vector<std::string>& problems) {
  json root;
  try {
    root = json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    error = "values nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  } catch (const json::exception&) {
    error = "not JSON";
    return false;
  }
  if (!root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  Account account;
  if (const auto held = root.find("pending"); held != root.end()) {
    if (held->is_array()) {
      ReadHeld(*held, file, account, problems);
    } else {
      problems.push_back(file + ": pending must be a list; it is skipped");
    }
  }
  ReadIds(root, "owned", file, account.owned, problems);
  ReadIds(root, "seeded", file, account.seeded, problems);
  out = std::move(account);
  return true;
}

std::string WriteAccount(const Account& account) {
  json pending = json::array();
  for (const auto& t : account.pending) {
    pending.push_back({{"productId", t.productId}, {"transactionId", t.transactionId}, {"receipt", t.receipt}});
  }
  const json root{{"pending", pending}, {"owned", account.owned}, {"seeded", account.seeded}};
  return root.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace Platform::Sdk::Store
