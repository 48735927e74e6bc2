/*
 * Keeps the hit count, shows it as text and as a bar, and publishes the win once the goal is
 * reached. Init subscribes, starts the clock and schedules the opening animation; from then on bus
 * messages drive the view. The isLevelCompleted flag is set by this view's own win or by a
 * completion published elsewhere, so a win is announced at most once and not after a loss.
 */
#include "Levels/Duck/DuckLevelView.h"

#include <cmath>

#include <fmt/format.h>

#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Duck {

using Events::VornBus;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
namespace T = Platform::Tweening;

void DuckLevelView::Init() {
  SetSubscriptions();
  // The clock listens for the first press from here on, so a press before the screen has opened
  // still starts it.
  if (DuckTimer* timer = duckTimer.get()) timer->Init();
  Bag().Add(Utils::TimerUtils::Delay(kOpenDelay)).OnComplete([this] { UIOpenAnimations(); });
}

void DuckLevelView::SetSubscriptions() {
  // A second subscription could deliver each hit twice and count it double, so repeated calls stop
  // here.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(DuckLevelEvents::CLOWN_HIT, this, &DuckLevelView::OnClownHit);
  VornBus::Subscribe(DuckLevelEvents::PLAYER_STARTED, this, &DuckLevelView::PlayerStartedPlaying);
  VornBus::Subscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckLevelView::OnLevelCompleted);
}

void DuckLevelView::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(DuckLevelEvents::CLOWN_HIT, this, &DuckLevelView::OnClownHit);
  VornBus::Unsubscribe(DuckLevelEvents::PLAYER_STARTED, this, &DuckLevelView::PlayerStartedPlaying);
  VornBus::Unsubscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckLevelView::OnLevelCompleted);
}

void DuckLevelView::PlayerStartedPlaying() {
  isPlayerStarted = true;
  if (tutorialGO) tutorialGO->SetActive(false);
}

void DuckLevelView::UIOpenAnimations() {
  // A player who has already pressed needs no hint: it stays hidden for the rest of the play.
  Platform::SceneObject* tutorial = isPlayerStarted ? nullptr : tutorialGO.get();
  if (tutorial) {
    tutorial->SetActive(true);
    tutorial->transform()->SetLocalScale(glm::vec3(0));
    Bag().Add(T::ScaleTo(tutorial->transform(), 1.0f, 0.3f).SetEase(Ease::OutBounce).SetDelay(0.25f));
  }
  if (Platform::Transform* aim = aimImage.get()) Bag().Add(T::ScaleTo(aim, 1.4f, 0.3f));
  // Bar and clock wait 0.3 s, until the aim has finished growing, and are full size 0.6 s after
  // this call, or 1.1 s after Init.
  if (Platform::Transform* fill = fillTransform.get()) Bag().Add(T::ScaleTo(fill, 1.0f, 0.3f).SetDelay(0.3f));
  if (Platform::Transform* timer = timerTransform.get()) Bag().Add(T::ScaleTo(timer, 1.0f, 0.3f).SetDelay(0.3f));
}

void DuckLevelView::OnClownHit(Platform::Ref<Platform::Transform>) {
  ++hitClownCount;
  if (Platform::UI::Text* label = fillLabel.get()) {
    label->SetText(fmt::format("{}/{}", hitClownCount, static_cast<int>(std::lround(maxClountCount))));
  }
  if (Platform::UI::Image* image = fillImage.get()) {
    // Hits can come closer together than the 0.1 s fill; ending the old tween keeps two from
    // writing to the same bar. The new one starts from the amount shown and, on the fourth hit of
    // 15, runs to 4/15, about 0.27.
    fillTween.Kill();
    Platform::Ref<Platform::UI::Image> ref(image);
    fillTween = Bag().Add(Tweens::To<float>(
        Platform::Ref<Platform::Object>(image), [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](const float& value) {
          if (ref) ref->SetFillAmount(value);
        },
        static_cast<float>(hitClownCount) / maxClountCount, kFillTime));
  }
  if (static_cast<float>(hitClownCount) >= maxClountCount && !isLevelCompleted) {
    // Set before publishing because the message comes back to this view, and so that further hits
    // find the win already taken.
    isLevelCompleted = true;
    if (succParticle) succParticle->Play();
    VornBus::Publish(DuckLevelEvents::LEVEL_COMPLETED, true);
  }
}

void DuckLevelView::OnLevelCompleted(bool) { isLevelCompleted = true; }

void DuckLevelView::Dispose() {
  SetUnSubscriptions();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Duck
