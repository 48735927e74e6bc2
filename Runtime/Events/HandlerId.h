#pragma once
// Who a bus handler is: a member function on a receiver, or an explicit id given to a closure.
// Two subscriptions with equal ids are the same handler for Unsubscribe.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Vorn::Events {

class HandlerId {
 public:
  // A fresh id, equal to no other made by this call.
  static HandlerId Unique();

  // The id of a closure owned by `owner`, told apart from its other closures by `tag`.
  static HandlerId Of(const void* owner, std::string_view tag) {
    HandlerId id;
    id.receiver_ = owner;
    id.tag_ = tag;
    return id;
  }

  // The id of `member` called on `receiver`.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M C::*>
  static HandlerId Of(const C* receiver, M C::*member) {
    using Member = M C::*;
    static_assert(sizeof(Member) <= kMemberBytes, "member function pointer larger than expected");
    HandlerId id;
    id.receiver_ = receiver;
    id.kind_ = std::type_index(typeid(Member));
    std::memcpy(id.bytes_.data(), &member, sizeof(Member));
    return id;
  }

  bool operator==(const HandlerId&) const = default;

 private:
  static constexpr std::size_t kMemberBytes = 2 * sizeof(void*);

  HandlerId() = default;

  const void* receiver_ = nullptr;
  std::type_index kind_ = std::type_index(typeid(void));
  std::array<unsigned char, kMemberBytes> bytes_{};
  std::string tag_;
  std::uint64_t serial_ = 0;
};

}  // namespace Vorn::Events
