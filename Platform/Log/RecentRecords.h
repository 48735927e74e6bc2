#pragma once
// The most recent records a stand-in keeps for tests and inspection: a plain vector, oldest first,
// that drops its oldest quarter once it holds a quarter more than its capacity, so memory stays flat
// however long the game runs (the stand-ins that also write a file keep every record there).

#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

/// How many records each stand-in keeps in memory: enough for a test to read what a level did, few
/// enough that a run of hours takes no more memory than a run of minutes.
inline constexpr std::size_t kRecentRecordsKept = 256;

template <class T>
class RecentRecords {
 public:
  RecentRecords() = default;
  explicit RecentRecords(std::size_t capacity) : keep(capacity) {}

  void Add(T record) {
    if (items.size() >= keep + keep / 4) items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(items.size() - keep));
    items.push_back(std::move(record));
  }
  const std::vector<T>& Items() const { return items; }
  void Clear() { items.clear(); }

 private:
  std::size_t keep = kRecentRecordsKept;
  std::vector<T> items;
};

}  // namespace Platform
