#pragma once
// How the SDK stand-ins answer: a report is handed to the main thread after some seconds of
// unscaled time, as a real SDK's background work finishing would be, and runs at the start of the
// frame after it falls due. Player::Reset drops every delivery not yet made.

#include <functional>
#include <optional>

namespace Platform::Sdk {

/// Hands `report` to the main thread once `seconds` of unscaled time have passed (0 or less: at the
/// next frame's drain). Main thread only. The id cancels it.
int Deliver(double seconds, std::function<void()> report);
/// Drops a delivery that has not been handed over yet.
void CancelDelivery(int id);
/// Seconds of unscaled time until delivery `id` falls due; none once it is handed over or dropped.
std::optional<double> SecondsLeft(int id);
/// Deliveries still waiting for their time.
int PendingDeliveries();

}  // namespace Platform::Sdk
