#pragma once
// The banner: created at the bottom centre once the SDK is ready (ads on), destroyed by the no-ads
// purchase; its clicks and revenue go out on the bus.

#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/SDK/Ad/IBannerService.h"
#include "Runtime/SDK/Ad/SdkHooks.h"

namespace Vorn::SDK::Ad {

class BannerService : public IBannerService, public Platform::DI::IDisposable {
 public:
  void Initialize(const std::string& unit_id) override;
  void ShowBanner() override;
  void DestroyBanner() override;
  void HideBanner() override;
  void LoadBanner() override;

  /// Unhooks the SDK's reports.
  void Dispose() override;

 private:
  std::string _bannerUnitId;
  SdkHooks hooks_;
};

}  // namespace Vorn::SDK::Ad
