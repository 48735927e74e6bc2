#pragma once
// Read-only text resources loaded by path below the Resources/ folder, as the game's built-in assets.

#include <optional>
#include <string>
#include <vector>

namespace Platform::Resources {

/// The folder resources are read from (default: the source tree's Resources/, or $VORN_RESOURCES).
std::string Root();
void SetRoot(const std::string& path);

/// Loads "Localization/00English" as Root()/Localization/00English(.json|.txt|exact). Empty when absent.
std::optional<std::string> LoadText(const std::string& path);

/// The resource paths (without extension) directly inside a folder, sorted by name.
std::vector<std::string> List(const std::string& folder);

}  // namespace Platform::Resources
