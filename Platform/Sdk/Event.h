#pragma once
// A callback list the SDK stand-ins report through: handlers are added and removed by id and run in
// the order they were added. Invoking copies the list first, so a handler may add or remove others.

#include <functional>
#include <utility>
#include <vector>

namespace Platform::Sdk {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler`; the id removes it again.
  int Add(Handler handler) {
    const int id = nextId_++;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }

  void Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }

  void Clear() { handlers_.clear(); }
  int Count() const { return static_cast<int>(handlers_.size()); }

  void Invoke(Args... args) const {
    const auto copy = handlers_;
    for (const auto& entry : copy) {
      if (entry.handler) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace Platform::Sdk
