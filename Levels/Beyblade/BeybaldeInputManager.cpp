/*
 * Scales the ropes up one by one while the pointer is held, then arms the launch. inputLock
 * records that the last rope is done, and the release after it swaps canInput for canInput2. The
 * next press passes the first test in FrameStep once.
 */
#include "Levels/Beyblade/BeybaldeInputManager.h"

#include "Platform/Input/Input.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

using Platform::Input;
using Vorn::Game::Component::Sound::WhichSound;

void BeybaldeInputManager::OnCreated() {
  canInput = true;
  scales.clear();
  for (auto& rope : ropes) {
    // This scale is the winding target, so it is saved before the rope shrinks to nothing; an
    // unset rope gets a placeholder to keep the indices in step.
    scales.push_back(rope ? rope->localScale() : glm::vec3(1));
    if (rope) rope->SetLocalScale(glm::vec3(0));
  }
}

void BeybaldeInputManager::FrameStep() {
  if (canInput2 && !inputDown && inputLock && Input::Held(0)) {
    canInput2 = false;
    if (gameManager) gameManager->ReleaseBeyblade();
  }
  if (!canInput) return;
  const int count = static_cast<int>(ropes.size());
  if (Input::Held(0)) {
    inputDown = true;
    ropeFill += Platform::Time::deltaTime() * fillSpeed;
    if (ropeIndex < count) {
      if (ropes[ropeIndex]) ropes[ropeIndex]->SetLocalScale(scales[ropeIndex] * ropeFill);
      if (ropeFill > 1) {
        ropeFill = 0;
        ++ropeIndex;
        if (cloud) cloud->Play();
        Vorn::Events::VornBus::Publish(Vorn::Events::SoundEvents::PLAY, WhichSound::Hit3);
      }
    }
    if (ropeIndex >= count) {
      if (gameManager) gameManager->RopeDone();
      inputLock = true;
    }
  }
  if (Input::Released(0)) {
    inputDown = false;
    if (inputLock) {
      canInput = false;
      canInput2 = true;
    }
  }
}
