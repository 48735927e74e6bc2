/*
 * Runs banners as entries in the shared map, keyed by ad unit id: an entry exists from Create to
 * Destroy or a reset. Loading and visibility are independent, and an impression is queued when the
 * two come together, whichever comes last. Delayed reports hold the unit id and look the banner up
 * again, because it may be hidden or gone by then.
 */
#include "Platform/Sdk/Ads/Banner.h"

#include "Platform/Log/Log.h"
#include "Platform/Sdk/Ads/AdsState.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::Ads {
namespace {

using Internal::BannerUnit;
using Internal::Report;
using Internal::State;

// The pointer refers into the map. Adding other banners leaves it valid, but Destroy or a reset
// does not, so don't keep it across a handler call or a delivery.
BannerUnit* Find(const std::string& unit) {
  auto it = State().banners.find(unit);
  return it == State().banners.end() ? nullptr : &it->second;
}

BannerUnit* FindOrWarn(const std::string& unit, const char* what) {
  BannerUnit* b = Find(unit);
  if (!b) Log::Warning(std::string("Ads: ") + what + " of a banner that was never created: " + unit);
  return b;
}

// A loaded banner coming on screen is one impression.
void Impression(const std::string& unit) {
  // The tap setting is read when the impression is queued, not when it is delivered.
  const bool clicked = Sandbox::Ads().banner.clicked;
  Report(0, [unit, clicked] {
    BannerUnit* b = Find(unit);
    // A Hide or Destroy between queueing and delivery cancels the impression.
    if (!b || !b->visible || !b->loaded) return;
    // Copied because a handler may destroy the banner, which would leave b dangling before
    // OnClicked is sent.
    const AdInfo ad = b->ad;
    Internal::RecordReport("Banner", "OnRevenuePaid", unit);
    Banner::OnRevenuePaid.Invoke(unit, ad);
    if (clicked) {
      Internal::RecordReport("Banner", "OnClicked", unit);
      Banner::OnClicked.Invoke(unit, ad);
    }
  });
}

// The banner must exist already, as the result of Find is used unchecked. Create adds the entry
// first and Load checks for it.
void StartLoad(const std::string& unit) {
  BannerUnit* b = Find(unit);
  // A new load replaces the pending one: two Loads in a row end in one report, timed from the
  // second.
  if (b->loadDelivery) CancelDelivery(b->loadDelivery);
  b->loadDelivery = 0;
  const auto settings = Sandbox::Ads().banner;
  if (settings.load == AdLoadOutcome::Never) return;
  const bool fill = settings.load == AdLoadOutcome::Fill;
  const AdInfo ad = Internal::MakeAd(unit, "BANNER", settings);
  b->loadDelivery = Report(settings.loadDelay, [unit, fill, ad] {
    BannerUnit* banner = Find(unit);
    if (!banner) return;
    // Cleared before the handlers run, so a Load or Destroy made from one doesn't try to cancel
    // the delivery now running.
    banner->loadDelivery = 0;
    // A failed reload leaves loaded and ad untouched, so a banner filled earlier stays usable.
    if (!fill) {
      Internal::RecordReport("Banner", "OnLoadFailed", unit, "No Fill");
      Banner::OnLoadFailed.Invoke(unit, Internal::MakeError(ErrorCode::NoFill, "No Fill"));
      return;
    }
    banner->loaded = true;
    banner->ad = ad;
    Internal::RecordReport("Banner", "OnLoaded", unit);
    Banner::OnLoaded.Invoke(unit, ad);
    // Looked up afresh because an OnLoaded handler may have destroyed the banner.
    if (Find(unit) && Find(unit)->visible) Impression(unit);
  });
}

}  // namespace

void Banner::Create(const std::string& adUnitId, BannerPosition position) {
  CallLog::Record("Ads", "Banner.Create", {adUnitId, std::to_string(static_cast<int>(position))});
  if (!State().initialized) {
    Log::Warning("Ads: banner created before the SDK has started");
    // The failure is reported later, as a load's would be, and no entry is made, so Exists stays
    // false.
    Report(0, [adUnitId] {
      Internal::RecordReport("Banner", "OnLoadFailed", adUnitId, "SDK not initialized");
      OnLoadFailed.Invoke(adUnitId, Internal::MakeError(ErrorCode::SdkNotInitialized, "SDK not initialized"));
    });
    return;
  }
  if (Find(adUnitId)) {
    Log::Warning("Ads: banner already created: " + adUnitId);
    return;
  }
  // This insertion creates the entry StartLoad relies on.
  State().banners[adUnitId].position = position;
  StartLoad(adUnitId);
}

void Banner::SetBackgroundColor(const std::string& adUnitId, Color color) {
  CallLog::Record("Ads", "Banner.SetBackgroundColor",
                  {adUnitId, std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) +
                                 "," + std::to_string(color.a)});
  if (BannerUnit* b = FindOrWarn(adUnitId, "background colour")) b->background = color;
}

void Banner::Show(const std::string& adUnitId) {
  CallLog::Record("Ads", "Banner.Show", {adUnitId});
  BannerUnit* b = FindOrWarn(adUnitId, "show");
  // Showing a visible banner again counts nothing, while Hide followed by Show counts a new
  // impression.
  if (!b || b->visible) return;
  b->visible = true;
  // If the load is still running, its end queues the impression instead.
  if (b->loaded) Impression(adUnitId);
}

void Banner::Hide(const std::string& adUnitId) {
  CallLog::Record("Ads", "Banner.Hide", {adUnitId});
  // A pending load carries on while hidden, so the banner can be ready when shown again.
  if (BannerUnit* b = FindOrWarn(adUnitId, "hide")) b->visible = false;
}

void Banner::Destroy(const std::string& adUnitId) {
  CallLog::Record("Ads", "Banner.Destroy", {adUnitId});
  BannerUnit* b = FindOrWarn(adUnitId, "destroy");
  if (!b) return;
  if (b->loadDelivery) CancelDelivery(b->loadDelivery);
  State().banners.erase(adUnitId);
}

void Banner::Load(const std::string& adUnitId) {
  CallLog::Record("Ads", "Banner.Load", {adUnitId});
  if (FindOrWarn(adUnitId, "load")) StartLoad(adUnitId);
}

bool Banner::Exists(const std::string& adUnitId) { return Find(adUnitId) != nullptr; }

bool Banner::IsLoaded(const std::string& adUnitId) {
  const BannerUnit* b = Find(adUnitId);
  return b && b->loaded;
}

bool Banner::IsShowing(const std::string& adUnitId) {
  const BannerUnit* b = Find(adUnitId);
  return b && b->loaded && b->visible;
}

BannerPosition Banner::Position(const std::string& adUnitId) {
  const BannerUnit* b = Find(adUnitId);
  // An unknown unit gives the same answer as one placed at the bottom centre; Exists tells them
  // apart.
  return b ? b->position : BannerPosition::BottomCenter;
}

Color Banner::BackgroundColor(const std::string& adUnitId) {
  const BannerUnit* b = Find(adUnitId);
  return b ? b->background : Color{};
}

}  // namespace Platform::Sdk::Ads
