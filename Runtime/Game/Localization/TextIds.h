#pragma once
// The ids of the texts in the language tables (Resources/Localization/), named for the code and the
// scene builders that show them. Every table holds every id listed here, and no other.

#include <array>

namespace Vorn::Game::Localization::TextIds {

inline constexpr int LanguageName = 0;  // the first entry of every table: the language's own name

// Result screens.
inline constexpr int LevelCompleted = 100;
inline constexpr int Survivors = 101;
inline constexpr int ClaimMultiplied = 102;
inline constexpr int NoThanks = 103;
inline constexpr int Reward = 104;
inline constexpr int LevelFailed = 110;
inline constexpr int Replay = 111;
inline constexpr int Continue = 112;

// No-internet panel and focuser.
inline constexpr int NoInternet = 120;
inline constexpr int CheckConnection = 121;
inline constexpr int Ok = 130;

// Main menu and settings.
inline constexpr int Settings = 200;
inline constexpr int Sound = 201;
inline constexpr int Vibration = 202;
inline constexpr int PrivacyPolicy = 203;
inline constexpr int RestorePurchases = 204;
inline constexpr int Loading = 205;
inline constexpr int RemoveAds = 206;
inline constexpr int WatchAd = 207;

// Purchase popups.
inline constexpr int Gold = 300;
inline constexpr int Energy = 301;
inline constexpr int Tickets = 302;
inline constexpr int Free = 303;

// Purchase buttons and purchase toasts.
inline constexpr int Owned = 711;
inline constexpr int NotEnoughGold = 737;
inline constexpr int PurchaseSucceeded = 741;
inline constexpr int AlreadyOwned = 742;
inline constexpr int RestoreSucceeded = 743;
inline constexpr int RestoreFailed = 744;
inline constexpr int PurchaseFailed = 948;

// Local reminders: seven title and body pairs, 750/751 to 762/763.
inline constexpr int FirstReminderTitle = 750;
inline constexpr int LastReminderBody = 763;

/// Every id above, reminders included.
inline constexpr std::array kAll = {
    LanguageName, LevelCompleted, Survivors, ClaimMultiplied, NoThanks, Reward, LevelFailed, Replay, Continue,
    NoInternet, CheckConnection, Ok, Settings, Sound, Vibration, PrivacyPolicy, RestorePurchases, Loading,
    RemoveAds, WatchAd, Gold, Energy, Tickets, Free, Owned, NotEnoughGold,
    PurchaseSucceeded, AlreadyOwned, RestoreSucceeded, RestoreFailed, PurchaseFailed,
    750, 751, 752, 753, 754, 755, 756, 757, 758, 759, 760, 761, 762, 763};

}  // namespace Vorn::Game::Localization::TextIds
