#pragma once
// Product analytics: once started with a key, turns the game's start-up steps, sessions, levels,
// resource changes and ad reports into events and sets the user properties. Nothing is sent before
// the start; the keys are never logged.

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/DI/Resolver.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/AppsflyerEvents.h"
#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/SessionEvents.h"
#include "Runtime/SDK/Amplitute/IAmplituteFpsCounter.h"
#include "Runtime/SDK/Amplitute/IAmplituteService.h"

namespace Platform::Sdk::ProductAnalytics {
class Client;
}

namespace Vorn::SDK::Amplitute {

class AmplituteService : public IAmplituteService {
 public:
  explicit AmplituteService(std::shared_ptr<IAmplituteFpsCounter> fpsCounter);
  /// Takes the frame-rate counter from the container.
  explicit AmplituteService(Platform::DI::Resolver& resolver);
  ~AmplituteService() override;
  AmplituteService(const AmplituteService&) = delete;
  AmplituteService& operator=(const AmplituteService&) = delete;

  /// Starts the SDK with `sdkKey` and subscribes to the game's messages; the secret key is not used.
  void Initialize(const std::string& sdkKey, const std::string& secretKey) override;

  /// Sets the user property "ab_test_group".
  void SetABTestGroup(const std::string& groupName);
  /// Sets the user property "banner_close" to true.
  void SetBannerClose();
  /// Sends any named event with the given parameters.
  void SendEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);

 private:
  bool CanSend() const;
  void Send(const std::string& eventName, const nlohmann::ordered_json& parameters, const char* logPrefix = nullptr);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetUserProperty(const std::string& name, bool value);
  void SendAd(const char* eventName, const Events::AdBaseClass& message, bool withRevenue,
              const std::string* reason = nullptr);
  void Unsubscribe();

  void OnAdDisplayed(const std::shared_ptr<Events::AdEvents::OnAdDisplayed>& message);
  void OnAdDisplayFailed(const std::shared_ptr<Events::AdEvents::OnAdDisplayFailed>& message);
  void OnAdClicked(const std::shared_ptr<Events::AdEvents::OnAdClicked>& message);
  void OnAdReceivedReward(const std::shared_ptr<Events::AdEvents::OnAdReceivedReward>& message);
  void OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message);
  void OnAdHidden(const std::shared_ptr<Events::AdEvents::OnAdHidden>& message);
  void OnLevelStart(const std::shared_ptr<Events::LevelEvents::OnLevelStart>& message);
  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message);
  void OnConversionDataReceived(const std::shared_ptr<Events::AppsflyerEvents::OnConversionDataReceived>& message);
  void OnNoAdsPurchased();
  void OnBootstrapStep(const std::shared_ptr<Events::BootstrapEvents::OnStep>& message);
  void OnSessionStart(const std::shared_ptr<Events::SessionEvents::OnSessionStart>& message);
  void OnSessionEnd(const std::shared_ptr<Events::SessionEvents::OnSessionEnd>& message);
  void OnResourceChange(const std::shared_ptr<Events::ResourceEvents::OnChange>& message);

  std::shared_ptr<IAmplituteFpsCounter> _fpsCounter;
  Platform::Sdk::ProductAnalytics::Client* _client = nullptr;
  bool _isInitialized = false;
  std::chrono::system_clock::time_point _sessionStartTime{};
  bool _isFirstSessionOfTheDay = false;
};

}  // namespace Vorn::SDK::Amplitute
