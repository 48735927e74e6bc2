#pragma once
// Where the analytics stand-ins leave what they receive: one JSON object a line, appended to a file
// in the persistent data folder, so a run can be inspected afterwards.

#include <nlohmann/json.hpp>
#include <string>

namespace Platform::Sdk {

/// The file `name` in the persistent data folder.
std::string AnalyticsFilePath(const std::string& name);
/// Appends `record` (with the run's unscaled time added as "time") as one line to the file `name`.
void AppendAnalyticsRecord(const std::string& name, nlohmann::ordered_json record);

}  // namespace Platform::Sdk
