/*
 * Implements the load and show cycle of a full-screen ad once, with the format chosen at compile
 * time. A unit goes from Idle to Loading to Ready, and back to Idle when its load fails or its ad
 * is used. Both formats share one on-screen flag, so an interstitial blocks a rewarded ad and the
 * reverse. Results are queued through Report and sent to the events of Format.
 */
#pragma once
// Inside the ads-mediation stand-in: load, readiness and show of the two full-screen formats, written
// once for both. `Format` is Interstitial or Rewarded. Not for the game.

#include <string>
#include <type_traits>

#include "Platform/Log/Log.h"
#include "Platform/Sdk/Ads/AdsState.h"
#include "Platform/Sdk/Ads/Rewarded.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::Ads::Internal {

// Has no data of its own: Format supplies the static events, and the state lives in State().
template <class Format>
struct FullscreenAd {
  static constexpr bool kRewarded = std::is_same_v<Format, Rewarded>;
  static constexpr const char* kName = kRewarded ? "Rewarded" : "Interstitial";
  static constexpr const char* kFormat = kRewarded ? "REWARDED" : "INTER";

  // Returns the live map by reference, so changes made through it are kept.
  static std::map<std::string, FullscreenUnit>& Units() {
    return kRewarded ? State().rewardeds : State().interstitials;
  }

  static AdFormatSettings Settings() {
    const auto ads = Sandbox::Ads();
    return kRewarded ? ads.rewarded : ads.interstitial;
  }

  static void Load(const std::string& unit) {
    CallLog::Record("Ads", std::string(kName) + ".Load", {unit});
    if (!State().initialized) {
      Log::Warning(std::string("Ads: ") + kName + " load before the SDK has started");
      Report(0, [unit] {
        RecordReport(kName, "OnLoadFailed", unit, "SDK not initialized");
        Format::OnLoadFailed.Invoke(unit, Internal::MakeError(ErrorCode::SdkNotInitialized, "SDK not initialized"));
      });
      return;
    }
    auto& u = Units()[unit];
    // Because of this, a request made while loading gets no report of its own.
    if (u.status != UnitStatus::Idle) return;  // already loading or loaded: the request is ignored
    const auto settings = Settings();
    u.status = UnitStatus::Loading;
    // The unit stays in Loading, so later loads of it are ignored until a reset.
    if (settings.load == AdLoadOutcome::Never) return;
    const bool fill = settings.load == AdLoadOutcome::Fill;
    const AdInfo ad = MakeAd(unit, kFormat, settings);
    u.loadDelivery = Report(settings.loadDelay, [unit, fill, ad] {
      auto& unitState = Units()[unit];
      unitState.loadDelivery = 0;
      if (fill) {
        // Set before OnLoaded is sent, so a handler can call Show straight away.
        unitState.status = UnitStatus::Ready;
        unitState.ad = ad;
        RecordReport(kName, "OnLoaded", unit);
        Format::OnLoaded.Invoke(unit, ad);
      } else {
        // Back to Idle before the report, so a handler can retry with Load.
        unitState.status = UnitStatus::Idle;
        RecordReport(kName, "OnLoadFailed", unit, "No Fill");
        Format::OnLoadFailed.Invoke(unit, Internal::MakeError(ErrorCode::NoFill, "No Fill"));
      }
    });
  }

  static bool IsReady(const std::string& unit) {
    if (!State().initialized) return false;
    // Uses find rather than indexing, so asking about an unknown unit adds no entry.
    auto it = Units().find(unit);
    return it != Units().end() && it->second.status == UnitStatus::Ready;
  }

  static void FailDisplay(const std::string& unit, AdInfo ad, ErrorInfo error) {
    Report(0, [unit, ad, error] {
      RecordReport(kName, "OnDisplayFailed", unit, error.message);
      Format::OnDisplayFailed.Invoke(unit, error, ad);
    });
  }

  // Both strings go to the call log, but only placement travels on with the ad; customData is not
  // passed to the reports.
  static void Show(const std::string& unit, const std::string& placement, const std::string& customData) {
    CallLog::Record("Ads", std::string(kName) + ".Show", {unit, placement, customData});
    if (!IsReady(unit)) {
      Log::Warning(std::string("Ads: ") + kName + " shown before it is ready: " + unit);
      AdInfo ad;
      ad.adUnitId = unit;
      ad.adFormat = kFormat;
      ad.placement = placement;
      FailDisplay(unit, ad, Internal::MakeError(ErrorCode::AdNotReady, "Ad not ready"));
      return;
    }
    auto& u = Units()[unit];
    AdInfo ad = u.ad;
    ad.placement = placement;
    // Checked before the ad is used up: the refused unit stays Ready and can be shown later.
    if (State().fullscreenShowing) {
      FailDisplay(unit, ad, Internal::MakeError(ErrorCode::FullscreenAdAlreadyShowing, "Another full-screen ad is showing"));
      return;
    }
    // Done before the display outcome is examined, so a failed display also costs the ad and needs
    // a new Load.
    u.status = UnitStatus::Idle;  // a shown ad is used up
    u.ad = {};
    const auto settings = Settings();
    if (settings.show == AdShowOutcome::DisplayFailed) {
      FailDisplay(unit, ad, Internal::MakeError(ErrorCode::DisplayFailed, "Ad display failed"));
      return;
    }
    // Set now rather than with OnDisplayed, so a second Show in the same frame is refused.
    State().fullscreenShowing = true;
    State().showingFormat = kName;
    const bool watched = settings.show == AdShowOutcome::Watched;
    // With showSeconds 30 and a watched ad, a click comes at 15 seconds and the reward and close
    // at 30.
    const double onScreen = watched ? settings.showSeconds : settings.closedEarlyAfter;
    Report(0, [unit, ad] {
      RecordReport(kName, "OnDisplayed", unit);
      Format::OnDisplayed.Invoke(unit, ad);
    });
    Report(0, [unit, ad] {
      RecordReport(kName, "OnRevenuePaid", unit);
      Format::OnRevenuePaid.Invoke(unit, ad);
    });
    if (settings.clicked) {
      Report(onScreen / 2, [unit, ad] {
        RecordReport(kName, "OnClicked", unit);
        Format::OnClicked.Invoke(unit, ad);
      });
    }
    // Interstitial has no OnReceivedReward, so this must be discarded at compile time; a plain if
    // would not build.
    if constexpr (kRewarded) {
      if (watched) {
        const Reward reward{settings.rewardLabel, settings.rewardAmount};
        Report(onScreen, [unit, ad, reward] {
          RecordReport(kName, "OnReceivedReward", unit);
          Format::OnReceivedReward.Invoke(unit, reward, ad);
        });
      }
    }
    // Queued after the reward with the same delay, to keep the reward ahead of the close.
    State().closingDelivery = Report(onScreen, [unit, ad] {
      // Cleared before OnHidden, so its handler can show the next ad.
      State().fullscreenShowing = false;
      RecordReport(kName, "OnHidden", unit);
      Format::OnHidden.Invoke(unit, ad);
    });
  }
};

}  // namespace Platform::Sdk::Ads::Internal
