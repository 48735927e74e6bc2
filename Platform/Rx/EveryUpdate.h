#pragma once
// The per-frame stream: one value (the frame count) at every frame's update stage while subscribed.

#include "Platform/Rx/Observable.h"

namespace Platform::Rx {

Observable<long> EveryUpdate();

}  // namespace Platform::Rx
