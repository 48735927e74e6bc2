#pragma once
// The localized texts of purchases, by id, and the toast that shows one.

#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/LocalizatorService.h"

namespace Vorn::SDK::IAP {

struct IAPTexts {
  IAPTexts() = delete;

  static constexpr int Owned = 711;           // button text of an owned product
  static constexpr int NotEnoughGold = 737;   // a gold product clicked with too little gold
  static constexpr int Purchased = 741;       // a purchase went through (store or gold)
  static constexpr int AlreadyOwned = 742;    // an owned product's button clicked
  static constexpr int Restored = 743;        // a restore went through
  static constexpr int RestoreFailed = 744;   // a restore failed
  static constexpr int PurchaseFailed = 948;  // a purchase could not start or failed

  /// Shows the text of `id` as a toast.
  static void Toast(int id) {
    Events::VornBus::Publish(Events::IGEvents::SEND_INGAME_NOTI, Game::Localization::LocalizatorService::Localize(id));
  }
};

}  // namespace Vorn::SDK::IAP
