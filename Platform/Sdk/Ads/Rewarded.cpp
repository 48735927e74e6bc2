/*
 * Forwards to the shared full-screen template, instantiated for Rewarded, which also enables the
 * reward report for an ad watched to the end.
 */
#include "Platform/Sdk/Ads/Rewarded.h"

#include "Platform/Sdk/Ads/FullscreenAd.h"

namespace Platform::Sdk::Ads {

using Ad = Internal::FullscreenAd<Rewarded>;

void Rewarded::Load(const std::string& adUnitId) { Ad::Load(adUnitId); }
bool Rewarded::IsReady(const std::string& adUnitId) { return Ad::IsReady(adUnitId); }
void Rewarded::Show(const std::string& adUnitId, const std::string& placement, const std::string& customData) {
  Ad::Show(adUnitId, placement, customData);
}

}  // namespace Platform::Sdk::Ads
