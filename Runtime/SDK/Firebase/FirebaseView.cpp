/*
 * Builds the table that ties remote keys to game-state fields. For each field, VORN_FIELD and
 * FieldUtils supply the name and current value, and the field's C++ type picks how the remote text
 * will be read. The service walks the rows in the order written here.
 */
#include "Runtime/SDK/Firebase/FirebaseView.h"

#include <type_traits>

#include "Runtime/Data/DataView.h"
#include "Runtime/Extensions/FieldUtils.h"

namespace Vorn::SDK::Firebase {
namespace {

using Data::DataModel;
using Extensions::FieldUtils;

// The match is exact, with no conversions: a double or unsigned field would become Other, which
// the service reads as null and never writes. A new field type needs a branch here and a matching
// case in ReadRemoteValue.
template <class T>
constexpr FieldType TypeOf() {
  if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
  else if constexpr (std::is_same_v<T, int>) return FieldType::Int;
  else if constexpr (std::is_same_v<T, long long>) return FieldType::Long;
  else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return FieldType::Text;
  else if constexpr (std::is_same_v<T, std::vector<int>>) return FieldType::IntArray;
  else return FieldType::Other;
}

template <class T>
DefaultValue Entry(const Extensions::FieldDefault<T>& field) {
  return {field.fieldName, nlohmann::json(field.value), TypeOf<T>()};
}

}  // namespace

FirebaseView::Table FirebaseView::DefaultValues() const {
  return {
      {"ads_time", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, AdsTime)))},
      {"ads_starts_from", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, AdsStartsFrom)))},
      {"amplitute_api_key", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, AmplituteApiKey)))},
      {"amplitute_secret_key", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, AmplituteSecretKey)))},
      {"privacy_policy", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, PrivacyPolicy)))},
      {"level_order", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, LevelOrder)))},
      {"balloon_show_level", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, BalloonShowLevel)))},
      {"is_logger_enabled", Entry(FieldUtils::GetFieldName(VORN_FIELD(DataModel, IsLoggerEnabled)))},
  };
}

}  // namespace Vorn::SDK::Firebase
