/*
 * Builds each record into a single line of JSON and appends it to the named file, so earlier lines
 * are kept.
 */
#include "Platform/Sdk/AnalyticsFile.h"

#include <string>

#include "Platform/Log/Log.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Time/Time.h"

namespace Platform::Sdk {

std::string AnalyticsFilePath(const std::string& name) {
  return Storage::Combine(Storage::PersistentDataPath(), name);
}

void AppendAnalyticsRecord(const std::string& name, nlohmann::ordered_json record) {
  nlohmann::ordered_json line{{"time", Time::unscaledTime()}};
  // Time stays the first key, but a record with its own "time" replaces the value.
  for (auto& [key, value] : record.items()) line[key] = value;
  std::string error;
  // A failed write loses the record with a warning; the caller isn't told.
  if (!Storage::AppendText(AnalyticsFilePath(name), line.dump() + '\n', &error)) Log::Warning("Sandbox: " + error);
}

}  // namespace Platform::Sdk
