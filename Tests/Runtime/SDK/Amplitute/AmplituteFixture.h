/*
 * Resets the state that outlives a test, namely the player, event bus, player data and game
 * context, before and after each one. In between it builds an unstarted service around a
 * frame-rate counter, and the static readers filter the client's records by kind and name.
 */
#pragma once
// A fresh analytics service and frame-rate counter over the product-analytics stand-in, with helpers
// that read back what the stand-in received.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/ProductAnalytics/ProductAnalytics.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/Amplitute/AmplituteFpsCounter.h"
#include "Runtime/SDK/Amplitute/AmplituteService.h"

namespace AmplituteTest {

using Platform::Sdk::ProductAnalytics::Client;
using Platform::Sdk::ProductAnalytics::Record;
using Vorn::Events::VornBus;
using Vorn::SDK::Amplitute::AmplituteFpsCounter;
using Vorn::SDK::Amplitute::AmplituteService;
using nlohmann::ordered_json;

// Distinctive texts, so a test can search the log output for them.
inline const std::string kKey = "analytics-key-7f3a";
inline const std::string kSecret = "analytics-secret-91bc";

class AmplituteFixture : public ::testing::Test {
 public:
  void SetUp() override {
    Platform::Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    Vorn::Context::VornContext::ResetForTests();
    counter = std::make_shared<AmplituteFpsCounter>();
    // The service shares the counter, so frames a test ticks on it show up in the events the
    // service sends.
    service = std::make_unique<AmplituteService>(counter);
  }

  void TearDown() override {
    // The service goes first, while the bus and the data it may use are still in place.
    service.reset();
    counter.reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
    Platform::Player::Reset();
  }

  // Kept out of SetUp so that tests can publish messages before the service starts.
  void Start() { service->Initialize(kKey, kSecret); }

  template <class T>
  static void Publish(T message) {
    // Moves the message into shared ownership, the form the bus takes.
    VornBus::Publish(std::make_shared<T>(std::move(message)));
  }

  /// The events the stand-in received, without its own automatic session event.
  static std::vector<Record> Events() {
    std::vector<Record> out;
    for (const auto& record : Client::Instance().Records()) {
      // Upload and user-property records are left out too. The automatic event's name differs from
      // the service's own SessionStart.
      if (record.kind == "event" && record.name != "session_start") out.push_back(record);
    }
    return out;
  }

  static std::vector<Record> Named(const std::string& name) {
    std::vector<Record> out;
    // Searches the filtered list, so asking for session_start gives an empty result.
    for (const auto& record : Events()) {
      if (record.name == name) out.push_back(record);
    }
    return out;
  }

  static std::vector<Record> UserProperties() {
    std::vector<Record> out;
    for (const auto& record : Client::Instance().Records()) {
      if (record.kind == "user_property") out.push_back(record);
    }
    return out;
  }

  /// The keys of a parameter map, in order.
  static std::vector<std::string> Keys(const ordered_json& value) {
    // ordered_json keeps insertion order, so tests can check the order in which parameters were
    // added.
    std::vector<std::string> keys;
    for (const auto& item : value.items()) keys.push_back(item.key());
    return keys;
  }

  std::shared_ptr<AmplituteFpsCounter> counter;
  std::unique_ptr<AmplituteService> service;
};

}  // namespace AmplituteTest
