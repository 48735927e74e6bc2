#pragma once
// A place kept for tracking the player's actions for attribution; it tracks nothing yet.

namespace Vorn::SDK::Appsflyer {

class UserActionTracker {};

}  // namespace Vorn::SDK::Appsflyer
