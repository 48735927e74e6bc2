#pragma once
// The carousel's referee: deals the target number and the shirt colours at the start, hands out free
// people and exits to the rival leaders, and turns the first end topic into the level's one end
// message. The other components reach it through Instance().

#include <memory>
#include <vector>

#include "Platform/Render/Texture.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselCameraController;
class CarouselExCharController;
class CarouselPlayerController;

class CarouselLevelController : public Common::LevelBehaviour {
 public:
  static constexpr int kColorCount = 5;

  /// The level controller of the loaded scene, or nullptr.
  static CarouselLevelController* Instance() { return instance.get(); }

  Platform::Ref<CarouselCameraController> cameraController;
  Utils::PositionRotationValues camPosRotOnFail;
  Utils::PositionRotationValues camPosRotOnSuccess;
  std::vector<std::shared_ptr<Platform::Texture>> charTextures;  // exactly five; a colour indexes it
  std::vector<Platform::Ref<CarouselExCharController>> exCharControllers;
  Platform::Ref<CarouselPlayerController> playerController;
  Platform::Ref<Platform::SceneObject> joyStickObj;
  Platform::Ref<Platform::SceneObject> killerMen;
  Platform::Ref<Platform::SceneObject> exitPointsHolder;

  int selectedCharGetAmount = 0;

  /// The first person in list order that is no leader, not claimed and of this colour; nullptr if none.
  Platform::Transform* GetUnClaimedExChar(int textureID) const;
  /// Shows the exits and hands out the next one in turn; nullptr when there are none.
  Platform::Transform* GetExitPoint();
  /// Shows the exits.
  void SetExists();

  void ChangeTexturesOfChars();
  void OnLevelSuccess();
  void OnLevelFailed();

  /// The play has ended (the first end topic came).
  bool IsEnded() const { return _isEnded; }
  void Dispose() override;

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  void StopPeople();

  static Platform::Ref<CarouselLevelController> instance;
  int _exitPointIndex = 0;
  bool _isEnded = false;
};

}  // namespace Vorn::Game::Levels::Carousel
