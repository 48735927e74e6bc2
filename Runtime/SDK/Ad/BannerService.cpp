/*
 * Drives one SDK banner through its unit id and republishes its clicks and revenue on the bus.
 * Initialize must come first, because the other calls use the id it stores. LoadBanner then
 * creates the banner, and ShowBanner and HideBanner act on that same one.
 */
#include "Runtime/SDK/Ad/BannerService.h"

#include <memory>

#include "Platform/Sdk/Ads/Banner.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::SDK::Ad {

using Platform::Sdk::Ads::AdInfo;
using Platform::Sdk::Ads::Banner;
using Events::AdEvents;
using Events::VornBus;

namespace {
// Banner messages carry no request, so their context and tag are the placeholder.
constexpr const char* kNoContext = "-";
}  // namespace

void BannerService::Initialize(const std::string& unit_id) {
  _bannerUnitId = unit_id;
  // Dropping earlier hooks first keeps a second Initialize from publishing each click and payment
  // twice.
  hooks_.Clear();
  hooks_.Add(Banner::OnLoaded, [](const std::string&, const AdInfo&) {});
  hooks_.Add(Banner::OnClicked, [](const std::string&, const AdInfo& ad) {
    // The ad info is copied into the message, which may then outlive the SDK's reference.
    VornBus::Publish(std::make_shared<AdEvents::OnAdClicked>(std::make_shared<const AdInfo>(ad), kNoContext, kNoContext));
  });
  hooks_.Add(Banner::OnRevenuePaid, [](const std::string&, const AdInfo& ad) {
    VornBus::Publish(
        std::make_shared<AdEvents::OnAdRevenuePaid>(std::make_shared<const AdInfo>(ad), kNoContext, kNoContext));
  });
}

void BannerService::LoadBanner() {
  Banner::Create(_bannerUnitId, Platform::Sdk::Ads::BannerPosition::BottomCenter);
  Banner::SetBackgroundColor(_bannerUnitId, {1, 1, 1, 0});
  Banner::Show(_bannerUnitId);
}

void BannerService::ShowBanner() { Banner::Show(_bannerUnitId); }

void BannerService::HideBanner() { Banner::Hide(_bannerUnitId); }

// ShowBanner does not create a banner, so only LoadBanner can bring one back after this.
void BannerService::DestroyBanner() { Banner::Destroy(_bannerUnitId); }

// Only the reports are unhooked; the banner itself is left as it is.
void BannerService::Dispose() { hooks_.Clear(); }

}  // namespace Vorn::SDK::Ad
