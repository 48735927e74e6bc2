#pragma once
// The app's persistent data folder and whole-file text access.
// Every call reports failure through its result and an optional error text; none throws.

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace Platform::Storage {

/// The persistent data folder (created on first use). Defaults to $XDG_DATA_HOME/vorn or ~/.local/share/vorn.
std::string PersistentDataPath();
void SetPersistentDataPath(const std::string& path);

std::string Combine(const std::string& a, const std::string& b);
bool Exists(const std::string& path);
/// True when nothing is at `path`, or only a link that leads nowhere.
bool IsFree(const std::string& path);
/// The whole text of the regular file at `path`. Anything else (a pipe, a device, a folder) is refused
/// without waiting on it, and so is a file of more than `maxBytes`.
std::optional<std::string> ReadAllText(const std::string& path, std::string* error = nullptr,
                                       std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
/// Writes the whole file in place. A link at `path` is replaced by the file, never written through;
/// anything there that is not a regular file is refused.
bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
/// Adds `text` at the end of the file, making it when there is none, the same way: a link is replaced,
/// anything else that is not a regular file refused.
bool AppendText(const std::string& path, const std::string& text, std::string* error = nullptr);
/// Who may read a written file: everyone (0644) or its owner alone (0600).
enum class FileMode { Shared, OwnerOnly };

/// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
/// folder, so a reader sees either the old or the new file, never a half-written one, and a power cut
/// after the call keeps the new one.
bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr,
                        FileMode mode = FileMode::Shared);
bool Delete(const std::string& path, std::string* error = nullptr);
/// Renames `from` to `to`, replacing `to`.
bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);

/// Where an unreadable file is set aside: beside it, its name followed by ".bad".
std::string AsidePath(const std::string& path);
enum class Aside { Moved, KeptEarlier, Failed };
/// Moves an unreadable file to AsidePath(path), so that the next write does not replace it. Only the
/// first one is kept: when a file is there already it stays (KeptEarlier) and `path` is left as it is.
Aside SetAside(const std::string& path, std::string* error = nullptr);

/// Stand-ins for a failing storage device, for tests. `sync` replaces fsync(2) for every file and
/// folder flushed (it gets the descriptor and the path, and returns as fsync does); `readError`, when
/// set, is asked before every ReadAllText and makes it fail with the text it gives for that path.
/// Empty hooks mean the real calls.
struct StorageHooks {
  std::function<int(int fd, const std::string& path)> sync;
  std::function<std::optional<std::string>(const std::string& path)> readError;
};
void SetHooksForTests(StorageHooks hooks);

}  // namespace Platform::Storage
