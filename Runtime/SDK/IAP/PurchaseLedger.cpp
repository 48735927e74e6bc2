/*
 * Looks up and records transaction ids in the saved data, so that a repeated id is refused. The
 * map lives in DataView; the object itself holds only the listeners, which Grant calls last.
 */
#include "Runtime/SDK/IAP/PurchaseLedger.h"

#include "Runtime/Data/DataView.h"

namespace Vorn::SDK::IAP {

bool PurchaseLedger::IsGranted(const std::string& transactionId) const {
  if (transactionId.empty()) return false;
  return Data::DataView::Data().GrantedTransactions.count(transactionId) != 0;
}

bool PurchaseLedger::IsGrantedForAnother(const std::string& transactionId, const std::string& productId) const {
  if (transactionId.empty()) return false;
  const auto& granted = Data::DataView::Data().GrantedTransactions;
  const auto it = granted.find(transactionId);
  return it != granted.end() && !it->second.empty() && it->second != productId;
}

bool PurchaseLedger::Grant(const std::string& transactionId, const std::string& productId,
                           const std::function<void()>& grant) {
  if (IsGranted(transactionId)) return false;
  // Recorded first, so a grant that leads back here does not grant again.
  if (!transactionId.empty()) Data::DataView::Data().GrantedTransactions[transactionId] = productId;
  if (grant) grant();
  if (transactionId.empty()) return true;
  // Walks a copy, because a listener that adds or removes listeners would invalidate a loop over
  // the member. One removed during the round is still called.
  const auto copy = listeners;
  for (const auto& [id, listener] : copy) {
    if (listener) listener(transactionId);
  }
  return true;
}

int PurchaseLedger::AddListener(Listener listener) {
  listeners.emplace_back(nextId, std::move(listener));
  return nextId++;
}

void PurchaseLedger::RemoveListener(int id) {
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Vorn::SDK::IAP
