/*
 * Opens and closes the level's UI. Init readies the countdown, subscribes and, after a delay, pops
 * in the timer, the buttons and the hint; the first jump then hides the hint and the level's end
 * shrinks the buttons.
 */
#include "Levels/Glass/GlassLevelView.h"

#include "Levels/Glass/GlassLevelEvents.h"
#include "Levels/Glass/GlassTimer.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
namespace Tw = Platform::Tweening;

namespace {

Tw::Tween PopIn(Platform::Transform* target, Tw::Ease ease, float delay) {
  // Set at once and not when the tween begins, so the element stays invisible throughout its
  // delay.
  target->SetLocalScale(glm::vec3(0.0f));
  return Tw::ScaleTo(target, 1.0f, GlassLevelView::kScaleDuration).SetEase(ease).SetDelay(delay);
}

}  // namespace

void GlassLevelView::Init() {
  if (auto* timer = glassTimer.get()) {
    timer->SetSubscriptions();
    timer->ResetTimer();
  }
  SetSubscriptions();
  Bag().Add(Utils::TimerUtils::Delay(kOpenDelay)).OnComplete([this] { UIOpenAnimations(); });
}

void GlassLevelView::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassLevelView::PlayerStartedPlaying);
  VornBus::Subscribe(GlassLevelEvents::LEVEL_END, this, &GlassLevelView::CloseButtons);
}

void GlassLevelView::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassLevelView::PlayerStartedPlaying);
  VornBus::Unsubscribe(GlassLevelEvents::LEVEL_END, this, &GlassLevelView::CloseButtons);
}

void GlassLevelView::PlayerStartedPlaying() {
  if (auto* hint = tutorialGO.get()) hint->SetActive(false);
}

void GlassLevelView::UIOpenAnimations() {
  if (auto* timer = timerUI.get()) Bag().Add(PopIn(timer, Tw::Ease::InBounce, 0.0f));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (auto* button = buttons[i].get()) {
      // The first button starts after 0.1 s and the second after 0.2 s, following the timer, which
      // has no delay.
      Bag().Add(PopIn(button, Tw::Ease::OutBounce, kButtonStagger * static_cast<float>(i + 1)));
    }
  }
  if (auto* hint = tutorialGO.get()) Bag().Add(PopIn(hint->transform(), Tw::Ease::OutBounce, kTutorialDelay));
}

void GlassLevelView::CloseButtons() {
  for (const auto& ref : buttons) {
    Platform::Transform* button = ref.get();
    if (!button) continue;
    // A pop-in still waiting or running would fight the shrinking over the same scale. Setting the
    // scale to one then makes every button shrink from full size, even one caught halfway.
    Tw::Tweens::KillTweensOf(button);
    button->SetLocalScale(glm::vec3(1.0f));
    Bag().Add(Tw::ScaleTo(button, 0.0f, kCloseDuration).SetEase(Tw::Ease::OutBounce));
  }
}

void GlassLevelView::Dispose() {
  // The bus holds this object until it is unsubscribed, so that comes before the base class cleans
  // up.
  SetUnSubscriptions();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Glass
