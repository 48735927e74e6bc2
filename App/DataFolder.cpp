/*
 * Proves a folder usable by making it, checking its type and writing a probe file into it, and
 * returns the reason from the first step that fails.
 */
#include "App/DataFolder.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "Platform/Storage/FileSystem.h"

namespace Vorn::App {

std::optional<std::string> DataFolderProblem(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A folder that already exists is no error here, and missing parent folders are made too.
  fs::create_directories(folder, error);
  if (error) return error.message();
  if (!fs::is_directory(folder, error)) return "it is not a folder";
  // A file written the way the saves are written, then removed again.
  const std::string probe = Platform::Storage::Combine(folder, ".write-check-" + std::to_string(::getpid()));
  std::string why;
  if (!Platform::Storage::WriteAllTextAtomic(probe, "", &why)) return why;
  Platform::Storage::Delete(probe);
  return std::nullopt;
}

}  // namespace Vorn::App
