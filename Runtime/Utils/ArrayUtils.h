#pragma once
// Generic array and list helpers.

#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Random/Random.h"
#include "Runtime/Utils/TextOf.h"

namespace Vorn::Utils {

class ArrayUtils {
 public:
  ArrayUtils() = delete;

  /// Shuffles in place with a generator made for this call, from the last position down: for i from n
  /// to 2, swaps the element at i - 1 with one at a uniformly drawn j in [0, i - 1].
  template <class T>
  static void ShuffleArray(std::span<T> array) {
    if (array.size() < 2) return;
    Platform::Random::Generator generator = Platform::Random::Fresh();
    for (size_t i = array.size(); i >= 2; --i) {
      std::uniform_int_distribution<size_t> pick(0, i - 1);
      const size_t j = pick(generator);
      std::swap(array[j], array[i - 1]);
    }
  }
  template <class T>
  static void ShuffleArray(std::vector<T>& array) {
    ShuffleArray(std::span<T>(array));
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    ShuffleArray(std::span<T>(list));
  }

  /// The elements' texts with `seperator` between neighbours.
  template <class Sequence>
  static std::string Join(const Sequence& array, const std::string& seperator = "") {
    std::string out;
    bool first = true;
    for (const auto& element : array) {
      if (!first) out += seperator;
      out += TextOf(element);
      first = false;
    }
    return out;
  }

  /// The positions (ascending) of every element equal to `val`.
  template <class Sequence, class T>
  static std::vector<int> FindAllIndexof(const Sequence& values, const T& val) {
    std::vector<int> found;
    int index = 0;
    for (const auto& v : values) {
      if (v == val) found.push_back(index);
      ++index;
    }
    return found;
  }

  /// A copy without the element at `index` (a full copy when `index` is outside).
  template <class T>
  static std::vector<T> RemoveAtArray(const std::vector<T>& myArr, int index) {
    std::vector<T> out;
    out.reserve(myArr.size());
    for (int i = 0; i < static_cast<int>(myArr.size()); ++i) {
      if (i != index) out.push_back(myArr[i]);
    }
    return out;
  }

  /// An element at an index drawn by the global generator; an empty list is an out-of-range error.
  template <class T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[Platform::Random::Range(0, static_cast<int>(list.size()))];
  }
};

}  // namespace Vorn::Utils
