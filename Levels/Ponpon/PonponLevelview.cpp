/*
 * Keeps the score of the play from three bus topics and decides the win. A kick lowers
 * `tmpBounceCount`, a ground touch refills it from `wantedBounceCount`, and ShowCount writes each
 * change to the label. When the count reaches zero, LevelSuccess publishes the end of the play,
 * and from then on `isLevelOn` makes both handlers ignore further events.
 */
#include "Levels/Ponpon/PonponLevelview.h"

#include <cmath>
#include <string>

#include "Levels/Ponpon/PonponEvents.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Ponpon {

using Events::SoundEvents;
using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Platform::Tweening::Ease;
namespace T = Platform::Tweening;

void PonponLevelview::Init() {
  isLevelOn = false;
  if (PonponTimer* timer = ponponTimer.get()) timer->Init();
  SetSubscriptions();
  // Reused to fill and show the count. It has to follow the reset of `isLevelOn`, which would
  // otherwise make it return early; before the first press it plays no sound.
  BallHitGround();
  if (openWait) openWait.Dispose();
  openWait = Bag().Add(Utils::TimerUtils::Delay(kOpenDelay)).OnComplete([this] { UIOpenAnimations(); });
}

void PonponLevelview::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(PonponEvents::PLAYER_STARTED, this, &PonponLevelview::PlayerStartedPlaying);
  VornBus::Subscribe(PonponEvents::PLAYER_HIT_BALL, this, &PonponLevelview::PlayerHitBall);
  VornBus::Subscribe(PonponEvents::BALL_HIT_GROUND, this, &PonponLevelview::BallHitGround);
}

void PonponLevelview::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(PonponEvents::PLAYER_STARTED, this, &PonponLevelview::PlayerStartedPlaying);
  VornBus::Unsubscribe(PonponEvents::PLAYER_HIT_BALL, this, &PonponLevelview::PlayerHitBall);
  VornBus::Unsubscribe(PonponEvents::BALL_HIT_GROUND, this, &PonponLevelview::BallHitGround);
}

void PonponLevelview::BallHitGround() {
  if (isLevelOn) return;
  if (isPlayerStart) VornBus::Publish(SoundEvents::PLAY, WhichSound::HitMen);
  tmpBounceCount = wantedBounceCount;
  ShowCount();
}

void PonponLevelview::PlayerHitBall() {
  if (isLevelOn) return;
  if (isPlayerStart) VornBus::Publish(SoundEvents::PLAY, WhichSound::Hit2);
  tmpBounceCount -= 1.0f;
  ShowCount();
  // With the default of 5, five kicks take the count through 4, 3, 2 and 1 to 0, and the fifth
  // wins. A ground touch after the fourth puts it back to 5.
  if (tmpBounceCount <= 0.0f) LevelSuccess();
}

void PonponLevelview::LevelSuccess() {
  // True means the play is won. It is set before publishing, so a kick or ground touch handled
  // from here on cannot change the count or win twice.
  isLevelOn = true;
  VornBus::Publish(PonponEvents::LEVEL_COMPLETED, true);
  if (Platform::ParticleSystem* particle = succParticle.get()) particle->Play();
}

void PonponLevelview::PlayerStartedPlaying() {
  isPlayerStart = true;
  if (Platform::SceneObject* tutorial = tutorialGO.get()) tutorial->SetActive(false);
}

void PonponLevelview::UIOpenAnimations() {
  if (Platform::Transform* timer = timerUI.get()) {
    timer->SetLocalScale(glm::vec3(0.0f));
    Bag().Add(T::ScaleTo(timer, 1.0f, 0.3f).SetEase(Ease::InBounce));
  }
  if (Platform::SceneObject* tutorial = tutorialGO.get()) {
    tutorial->transform()->SetLocalScale(glm::vec3(0.0f));
    // The hint starts 0.25 s after the clock and so settles at 0.55 s, against 0.3 s for the
    // clock.
    Bag().Add(T::ScaleTo(tutorial->transform(), 1.0f, 0.3f).SetEase(Ease::OutBounce).SetDelay(0.25f));
  }
}

void PonponLevelview::Dispose() {
  SetUnSubscriptions();
  if (openWait) openWait.Dispose();
  LevelBehaviour::Dispose();
}

void PonponLevelview::ShowCount() {
  if (Platform::UI::Text* label = bounceLabel.get()) {
    // The count is a float, so it is rounded to the nearest whole number rather than cut off.
    label->SetText(std::to_string(static_cast<int>(std::lround(tmpBounceCount))));
  }
}

}  // namespace Vorn::Game::Levels::Ponpon
