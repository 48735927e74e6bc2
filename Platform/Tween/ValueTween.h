#pragma once
// A tween of one value read and written through a getter and a setter: float, 2-, 3- or 4-vectors
// (colours are 4-vectors). The start value is read when the tween first plays.

#include <functional>
#include <utility>

#include "Platform/Tween/TweenCore.h"

namespace Platform::Tweening {

template <class T>
class ValueTween : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, T to) : getter(std::move(get)), setter(std::move(set)), endValue(to) {}

  void Begin() override {
    start = getter();
    end = relative ? start + endValue : endValue;
  }

  void Apply(float eased, int loop) override {
    const T change = end - start;
    const T base = loopType == LoopType::Incremental ? start + change * static_cast<float>(loop) : start;
    setter(base + change * eased);
  }

 private:
  Getter getter;
  Setter setter;
  T endValue;
  T start{};
  T end{};
};

}  // namespace Platform::Tweening
