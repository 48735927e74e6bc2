#pragma once
// The one list of the game state's fields, in save-file order: X(type, name, default, storage).
// `Saved` fields are written to the save file as they are; `Secret` fields take their value from the
// build settings and are written as null. Everything generated from the model expands this list.

#define VORN_DATA_MODEL_FIELDS(X)                                                                \
  X(int, CurrentLevel, 0, Saved)                                                                 \
  X(int, BalloonShowLevel, 0, Saved)                                                             \
  X(int, SurvivorCount, 456, Saved)                                                              \
  X(IntList, LevelOrder, (IntList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), Saved)                         \
  X(LevelStateMap, LevelStates, {}, Saved)                                                       \
  X(CountdownMap, countdowns, {}, Saved)                                                         \
  X(int, GoldCount, 0, Saved)                                                                    \
  X(int, PlayGoldNeed, 100, Saved)                                                               \
  X(int, VideoGoldReward, 100, Saved)                                                            \
  X(int, SuccessGoldReward, 150, Saved)                                                          \
  X(int, AdsStartsFrom, -1, Saved)                                                               \
  X(float, AdsTime, 130.0f, Saved)                                                               \
  X(int, InLevelAds, 0, Saved)                                                                   \
  X(bool, IsAdActive, true, Saved)                                                               \
  X(int, RateMeShowLevel, 1, Saved)                                                              \
  X(int, RVWatchedCount, 0, Saved)                                                               \
  X(bool, LeadDataCreated, false, Saved)                                                         \
  X(bool, LeaderboardDataIsSet, false, Saved)                                                    \
  X(int, LigSiram, 0, Saved)                                                                     \
  X(bool, IsLoggerEnabled, true, Saved)                                                          \
  X(bool, CheatPanel, false, Saved)                                                              \
  X(int, Language, 0, Saved)                                                                     \
  X(bool, IsVibrationOpen, true, Saved)                                                          \
  X(bool, IsSoundOpen, true, Saved)                                                              \
  X(bool, DiscordLinkClicked, false, Saved)                                                      \
  X(bool, InstagramLinkClicked, false, Saved)                                                    \
  X(bool, TiktokLinkClicked, false, Saved)                                                       \
  X(int, NotiTargetHour, 19, Saved)                                                              \
  X(int, NotiCheckEveryHour, 24, Saved)                                                          \
  X(std::string, DiscordLink, "https://discord.gg/vorngame", Saved)                              \
  X(std::string, InstagramLink, "https://www.instagram.com/vorngame", Saved)                     \
  X(std::string, TiktokLink, "https://www.tiktok.com/@vorngame", Saved)                          \
  X(std::string, PrivacyPolicy, "https://vorngame.com/privacy-policy", Saved)                    \
  X(std::string, CheatPassword, ::Vorn::Data::SecretSettings::Get().CheatPassword, Secret)       \
  X(int, PreviousDayIndex, -1, Saved)                                                            \
  X(std::string, AmplituteApiKey, ::Vorn::Data::SecretSettings::Get().AmplituteApiKey, Secret)   \
  X(std::string, AmplituteSecretKey, ::Vorn::Data::SecretSettings::Get().AmplituteSecretKey, Secret) \
  X(ProductMap, Products, {}, Saved)                                                             \
  X(bool, InfiniteSkip_Sold, false, Saved)                                                       \
  X(int, TicketCount, 0, Saved)                                                                  \
  X(int, MarketPurchaseCount, 0, Saved)                                                          \
  X(int, PurchasedGoldDiamondWholePackage, 0, Saved)                                             \
  X(int, PurchasedAdRemovePackage, 0, Saved)                                                     \
  X(int, PurchasedGoldPackages, 0, Saved)                                                        \
  X(int, PurchasedDiamondPackages, 0, Saved)                                                     \
  X(int, PurchasedSkipItTicket, 0, Saved)                                                        \
  X(int, UsedGoldCount, 0, Saved)                                                                \
  X(int, UsedDiamondCount, 0, Saved)                                                             \
  X(int, UsedSkipItCount, 0, Saved)                                                              \
  X(int, PressedRVCount, 0, Saved)                                                               \
  X(int, WatchedInterstatialCount, 0, Saved)                                                     \
  X(int, PressedGetItemCount, 0, Saved)                                                          \
  X(int, PressedMultiplyCount, 0, Saved)                                                         \
  X(int, PressedRetryCount, 0, Saved)                                                            \
  X(bool, IsOfferActive, false, Saved)                                                           \
  X(bool, IsOfferPurchased, false, Saved)                                                        \
  X(int, DaysPassedSinceLastOffer, 0, Saved)                                                     \
  X(int, DalgonaChallangeLevelIndex, 0, Saved)                                                  \
  X(TransactionMap, GrantedTransactions, {}, Saved)
