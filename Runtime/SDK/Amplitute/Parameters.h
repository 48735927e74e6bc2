/*
 * Keeps the texts that identify analytics events and their values in one place, so code that names
 * an event or key does so through a constant and a misspelt constant fails to compile. Values in
 * joined capitalised words, such as "LevelStart", name whole events; values in lower case with
 * underscores, such as "level_id", are keys of single values. The text is what identifies the
 * data, so editing a value changes the key, while renaming a constant does not.
 */
#pragma once
// Event names and parameter keys of the product-analytics events.

namespace Vorn::SDK::Amplitute {

struct Parameters {
  // No object can be made: the constants are reached through the type name alone.
  Parameters() = delete;

  // A static constexpr member is implicitly inline, so several source files can include this
  // header without a separate definition.
  static constexpr const char* CONTEXT = "context";
  static constexpr const char* AD_TYPE = "ad_type";
  static constexpr const char* PROVIDER = "provider";
  static constexpr const char* DURATION = "duration";
  static constexpr const char* REASON = "reason";
  static constexpr const char* REVENUE = "revenue";
  static constexpr const char* REWARD = "reward";
  static constexpr const char* AD_UNIT_ID = "ad_unit_id";
  static constexpr const char* AD_IMPRESSION_ID = "ad_impression_id";
  static constexpr const char* AD_SHOW = "AdShow";
  static constexpr const char* AD_CLICK = "AdClick";
  static constexpr const char* AD_COMPLETE = "AdComplete";
  static constexpr const char* AD_FAIL = "AdFail";
  static constexpr const char* AD_PAID = "AdPaid";
  static constexpr const char* AD_RECEIVE_REWARD = "AdRecievedReward";
  static constexpr const char* LEVEL_ID = "level_id";
  static constexpr const char* LEVEL_NUMBER = "level_number";
  static constexpr const char* IS_NO_ADS = "is_no_ads";
  static constexpr const char* SESSION_ID = "session_id";
  static constexpr const char* SESSION_END_REASON = "session_end_reason";
  static constexpr const char* SESSION_START = "SessionStart";
  static constexpr const char* LEVEL_TYPE = "level_type";
  static constexpr const char* USER_RANK = "user_rank";
  static constexpr const char* GAME_MODE = "game_mode";
  static constexpr const char* RESULT = "result";
  // These two keys follow the order of the pair from GetFpsValues: average first, lowest second.
  static constexpr const char* AVARAGE_FPS = "average_fps";
  static constexpr const char* LOWEST_FPS = "lowest_fps";
  static constexpr const char* LEVEL_START = "LevelStart";
  static constexpr const char* LEVEL_END = "LevelEnd";
  static constexpr const char* RESOURCE_NAME = "resource_name";
  static constexpr const char* CHANGE_AMOUNT = "change_amount";
  static constexpr const char* BALANCE = "balance";
  static constexpr const char* RESOURCE_CHANGE = "ResourceChange";
  static constexpr const char* BOOTSTRAP_STEP_NB = "bootstrap_step_nb";
  static constexpr const char* BOOTSTRAP_STEP_NAME = "bootstrap_step_name";
  static constexpr const char* BOOTSTRAP = "Bootstrap";
  // This key and "banner_close" are user properties set by AmplituteService, not parameters of one
  // event.
  static constexpr const char* AB_TEST_GROUP = "ab_test_group";
  static constexpr const char* BANNER_CLOSE = "banner_close";
  static constexpr const char* FIRST_DAILY_SESSION = "first_daily_session";
  static constexpr const char* SESSION_DURATION = "session_duration";
  static constexpr const char* GAME_CONTEXT = "game_context";
  static constexpr const char* SESSION_END = "SessionEnd";
};

}  // namespace Vorn::SDK::Amplitute
