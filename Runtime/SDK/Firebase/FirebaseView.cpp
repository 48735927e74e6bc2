#include "Runtime/SDK/Firebase/FirebaseView.h"

#include "Runtime/Data/DataView.h"

namespace Vorn::SDK::Firebase {

FirebaseView::Table FirebaseView::DefaultValues() const {
  const Data::DataModel& data = Data::DataView::Data();
  return {
      {"ads_time", {"AdsTime", data.AdsTime, FieldType::Float}},
      {"ads_starts_from", {"AdsStartsFrom", data.AdsStartsFrom, FieldType::Int}},
      {"amplitute_api_key", {"AmplituteApiKey", data.AmplituteApiKey, FieldType::Text}},
      {"amplitute_secret_key", {"AmplituteSecretKey", data.AmplituteSecretKey, FieldType::Text}},
      {"privacy_policy", {"PrivacyPolicy", data.PrivacyPolicy, FieldType::Text}},
      {"level_order", {"LevelOrder", data.LevelOrder, FieldType::IntArray}},
      {"balloon_show_level", {"BalloonShowLevel", data.BalloonShowLevel, FieldType::Int}},
      {"is_logger_enabled", {"IsLoggerEnabled", data.IsLoggerEnabled, FieldType::Bool}},
  };
}

}  // namespace Vorn::SDK::Firebase
