#pragma once
// How the bus calls one handler: a plain function pointer and the handler's state kept beside it. A
// small state (a receiver and its member function, or a closure of a few words) sits inline, so a
// publish costs one indirect call and no allocation; a larger one is kept on the heap. Move-only.
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace Vorn::Events::BusDetail {

struct Payload;

class Invoker {
 public:
  Invoker() = default;

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Invoker>)
  Invoker(F fn) {
    using Fn = std::remove_cvref_t<F>;
    if constexpr (kInline<Fn>) {
      ::new (static_cast<void*>(storage_)) Fn(std::move(fn));
      call_ = [](void* state, const Payload& payload, const std::string& key) {
        (*std::launder(static_cast<Fn*>(state)))(payload, key);
      };
      manage_ = [](void* to, void* from) {
        Fn* source = std::launder(static_cast<Fn*>(from));
        if (to) ::new (to) Fn(std::move(*source));
        source->~Fn();
      };
    } else {
      ::new (static_cast<void*>(storage_)) Fn*(new Fn(std::move(fn)));
      call_ = [](void* state, const Payload& payload, const std::string& key) {
        (**std::launder(static_cast<Fn**>(state)))(payload, key);
      };
      manage_ = [](void* to, void* from) {
        Fn** source = std::launder(static_cast<Fn**>(from));
        if (to) {
          ::new (to) Fn*(*source);
        } else {
          delete *source;
        }
      };
    }
  }

  Invoker(Invoker&& other) noexcept { Take(other); }
  Invoker& operator=(Invoker&& other) noexcept {
    if (this != &other) {
      Clear();
      Take(other);
    }
    return *this;
  }
  Invoker(const Invoker&) = delete;
  Invoker& operator=(const Invoker&) = delete;
  ~Invoker() { Clear(); }

  void operator()(const Payload& payload, const std::string& key) { call_(storage_, payload, key); }
  /// From now on a call does nothing; the state stays until the invoker ends (a removed handler that a
  /// delivery under way still walks past).
  void Silence() {
    if (call_) call_ = [](void*, const Payload&, const std::string&) {};
  }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  using Call = void (*)(void* state, const Payload& payload, const std::string& key);
  // Moves the state at `from` to `to` and ends it at `from`; with `to` null, only ends it.
  using Manage = void (*)(void* to, void* from);

  static constexpr std::size_t kSize = 4 * sizeof(void*);
  template <class Fn>
  static constexpr bool kInline = sizeof(Fn) <= kSize && alignof(Fn) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<Fn>;

  void Take(Invoker& other) noexcept {
    if (!other.call_) return;
    other.manage_(storage_, other.storage_);
    call_ = std::exchange(other.call_, nullptr);
    manage_ = std::exchange(other.manage_, nullptr);
  }
  void Clear() noexcept {
    if (!call_) return;
    manage_(nullptr, storage_);
    call_ = nullptr;
    manage_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[kSize];
  Call call_ = nullptr;
  Manage manage_ = nullptr;
};

}  // namespace Vorn::Events::BusDetail
