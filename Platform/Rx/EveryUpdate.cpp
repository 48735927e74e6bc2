/*
 * Each subscription adds its own frame-step hook that passes on the frame count; disposing the
 * subscription removes that hook.
 */
#include "Platform/Rx/EveryUpdate.h"

#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"

namespace Platform::Rx {

Observable<long> EveryUpdate() {
  return Observable<long>([](std::shared_ptr<Observer<long>> o) {
    const Player::HookId id = Player::AddHook(LoopStage::FrameStep, [o] { o->onNext(Time::frameCount()); });
    return Disposable([id] { Player::RemoveHook(id); });
  });
}

}  // namespace Platform::Rx
