/*
 * Forwards to the shared full-screen template, instantiated for Interstitial, which binds these
 * calls to the interstitial units, sandbox settings and events.
 */
#include "Platform/Sdk/Ads/Interstitial.h"

#include "Platform/Sdk/Ads/FullscreenAd.h"

namespace Platform::Sdk::Ads {

using Ad = Internal::FullscreenAd<Interstitial>;

void Interstitial::Load(const std::string& adUnitId) { Ad::Load(adUnitId); }
bool Interstitial::IsReady(const std::string& adUnitId) { return Ad::IsReady(adUnitId); }
void Interstitial::Show(const std::string& adUnitId, const std::string& placement, const std::string& customData) {
  Ad::Show(adUnitId, placement, customData);
}

}  // namespace Platform::Sdk::Ads
