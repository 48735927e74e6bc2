#pragma once
// The banner of the ads-mediation SDK, at the bottom of the screen.

#include <string>

namespace Vorn::SDK::Ad {

class IBannerService {
 public:
  virtual ~IBannerService() = default;
  /// Keeps the unit id and hooks the banner's reports.
  virtual void Initialize(const std::string& unit_id) = 0;
  virtual void ShowBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void HideBanner() = 0;
  /// Creates the banner and shows it.
  virtual void LoadBanner() = 0;
};

}  // namespace Vorn::SDK::Ad
