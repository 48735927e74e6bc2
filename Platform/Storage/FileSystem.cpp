/*
 * Finds the data folder and reads, writes, renames and removes files in it through POSIX
 * descriptors and std::filesystem. Plain writes and appends share one in-place routine, while the
 * atomic write goes through a temporary file, a flush, a rename and a flush of the folder. The
 * folder path and the test hooks are the state kept between calls; the hooks act on reads and
 * flushes, not on in-place writes. Failures come back as a result, with the reason in an optional
 * string.
 */
#include "Platform/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Platform::Storage {
namespace fs = std::filesystem;
namespace {

// Empty means not chosen yet: PersistentDataPath then fills in the default, so setting an empty
// path brings the default back.
std::string& DataPath() {
  static std::string path;
  return path;
}

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// "/home/me/.local/share/vorn"; with neither variable the folder is relative to the working
// directory.
std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorn";
  return "vorn-data";
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

StorageHooks& Hooks() {
  static StorageHooks hooks;
  return hooks;
}

// Callers read errno right after a non-zero result, so a hook that simulates a failure should set
// errno too.
int Sync(int fd, const std::string& path) {
  if (Hooks().sync) return Hooks().sync(fd, path);
  return ::fsync(fd);
}

// Flushes the folder that holds `path`, so a rename into it survives a power cut.
bool SyncFolder(const std::string& path, std::string* error) {
  std::string folder = fs::path(path).parent_path().string();
  // A bare name such as "save.json" has no parent part; its folder is the working directory.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Could not open the folder " + folder + ": " + std::strerror(errno));
    return false;
  }
  const bool synced = Sync(fd, folder) == 0;
  // Kept before the close below, which may overwrite errno.
  const int syncErrno = errno;
  ::close(fd);
  if (!synced) {
    SetError(error, "Could not flush the folder " + folder + ": " + std::strerror(syncErrno));
    return false;
  }
  return true;
}

// Writes all of `text` to `fd`; false, with the error set, when a write failed.
bool WriteWhole(int fd, const std::string& text, const std::string& path, std::string* error) {
  const char* data = text.data();
  size_t left = text.size();
  // write may take fewer bytes than asked: of 10 bytes it may accept 4, then the loop goes on at
  // offset 4 with 6 left. An empty text skips the loop and succeeds.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, "Could not write " + path + ": " + std::strerror(errno));
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string PersistentDataPath() {
  if (DataPath().empty()) DataPath() = DefaultDataPath();
  std::error_code ec;
  // The error is dropped on purpose of the signature, which has no error text: the path is
  // returned even if the folder could not be made, and a later open in it then fails.
  fs::create_directories(DataPath(), ec);
  return DataPath();
}

void SetPersistentDataPath(const std::string& path) { DataPath() = path; }

std::string Combine(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsFree(const std::string& path) {
  struct stat entry {};
  // Only ENOENT counts as free. Any other error, such as a folder that may not be searched, leaves
  // it unknown what is there, so the answer is false.
  if (::lstat(path.c_str(), &entry) != 0) return errno == ENOENT;
  return S_ISLNK(entry.st_mode) && ::stat(path.c_str(), &entry) != 0 && errno == ENOENT;
}

std::optional<std::string> ReadAllText(const std::string& path, std::string* error, std::size_t maxBytes) {
  if (Hooks().readError) {
    if (const auto why = Hooks().readError(path)) {
      SetError(error, "Could not read " + path + ": " + *why);
      return std::nullopt;
    }
  }
  // Opened without waiting: the open of a pipe that has no writer would block.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "Could not open " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // The reason is turned into a string before the body runs, so the close cannot change the errno
  // it was made from.
  auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    ::close(fd);
    SetError(error, "Could not read " + path + ": " + why);
    return std::nullopt;
  };
  struct stat file {};
  // The opened descriptor is examined, not the path, so the checks hold for the very file that is
  // read.
  if (::fstat(fd, &file) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(file.st_mode)) return refuse("not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uintmax_t>(file.st_size) > maxBytes) return refuse(tooLarge);
  std::string text;
  text.reserve(static_cast<std::size_t>(file.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(std::strerror(errno));
    }
    if (n == 0) break;
    // text never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10 and 8 bytes
    // held, a read of 3 is refused because only 2 still fit.
    if (static_cast<std::size_t>(n) > maxBytes - text.size()) return refuse(tooLarge);  // it grew meanwhile
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

namespace {

// Writes in place, from the start (`append` false) or at the end of what is there.
bool WriteInPlace(const std::string& path, const std::string& text, std::string* error, bool append) {
  // A link is replaced, so that no file is ever made or changed where it points.
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode) && ::unlink(path.c_str()) != 0) {
    SetError(error, "Could not replace the link " + path + ": " + std::strerror(errno));
    return false;
  }
  // Nothing is waited on either: a pipe without a reader refuses the open.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    SetError(error, "Could not open " + path + " for writing: " + std::strerror(errno));
    return false;
  }
  struct stat file {};
  // A pipe that has a reader does open, so the type must still be checked here.
  if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
    ::close(fd);
    SetError(error, "Could not write " + path + ": not a regular file");
    return false;
  }
  const bool written = WriteWhole(fd, text, path, error);
  // The close runs in either case, but its error is reported only after a complete write, so that
  // an earlier write error keeps its text.
  if (::close(fd) != 0 && written) {
    SetError(error, "Could not write " + path + ": " + std::strerror(errno));
    return false;
  }
  return written;
}

}  // namespace

// The old content is gone as soon as the file opens, and nothing is flushed: a failure midway
// leaves a partial file. Use WriteAllTextAtomic where the old content must survive.
bool WriteAllText(const std::string& path, const std::string& text, std::string* error) {
  return WriteInPlace(path, text, error, false);
}

bool AppendText(const std::string& path, const std::string& text, std::string* error) {
  return WriteInPlace(path, text, error, true);
}

bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* error, FileMode mode) {
  // The temporary sits in the same folder because rename cannot cross file systems. Its name is
  // fixed, so two writes to one path must not overlap.
  const std::string temp = path + ".tmp";
  const mode_t bits = mode == FileMode::OwnerOnly ? 0600 : 0644;
  // A temporary left by an earlier cut may have other permissions: start from a new file.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, bits);
  if (fd < 0) {
    SetError(error, "Could not open " + temp + " for writing: " + std::strerror(errno));
    return false;
  }
  // open masks its mode with the umask: under 077 a shared file would get 0600 instead of 0644.
  if (::fchmod(fd, bits) != 0) {  // exactly these bits, whatever the umask
    SetError(error, "Could not set the permissions of " + temp + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (!WriteWhole(fd, text, temp, error)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // The descriptor is closed whether or not the flush worked.
  const bool synced = Sync(fd, temp) == 0;
  const int syncErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    SetError(error, "Could not flush " + temp + ": " + std::strerror(synced ? errno : syncErrno));
    ::unlink(temp.c_str());
    return false;
  }
  // The flush must come before this step; otherwise a power cut could leave the new name on
  // content that never reached the disk.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "Could not rename " + temp + " to " + path + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // If this fails the result is false although the new file is already in place; only its survival
  // of a power cut is uncertain.
  return SyncFolder(path, error);
}

void SetHooksForTests(StorageHooks hooks) { Hooks() = std::move(hooks); }

bool Delete(const std::string& path, std::string* error) {
  std::error_code ec;
  // remove returns false without an error code when nothing is there, so deleting a missing file
  // is a failure whose text has no reason.
  if (!fs::remove(path, ec) || ec) {
    SetError(error, "Could not delete " + path + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool Move(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  // Only renames, never copies, so a target on another file system fails.
  fs::rename(from, to, ec);
  if (ec) {
    SetError(error, "Could not move " + from + " to " + to + ": " + ec.message());
    return false;
  }
  return true;
}

std::string AsidePath(const std::string& path) { return path + ".bad"; }

Aside SetAside(const std::string& path, std::string* error) {
  // Checked first because Move would replace the copy kept earlier.
  if (Exists(AsidePath(path))) return Aside::KeptEarlier;
  return Move(path, AsidePath(path), error) ? Aside::Moved : Aside::Failed;
}

}  // namespace Platform::Storage
