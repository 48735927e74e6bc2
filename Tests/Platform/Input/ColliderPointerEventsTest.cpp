/*
 * These tests feed simulated pointer input to colliders in a small scene and compare the exact
 * order of the callbacks. The fixture places a tagged camera in front of two boxes, each carrying
 * a collider and a handler that writes to one shared log. A test turns an object's position into a
 * screen point, queues a tap, press, move or release there, and steps frames so that the input is
 * delivered. Player and physics state are reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Input/ColliderPointerEvents.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneLoader.h"

using namespace Platform;

namespace {

// Writes down what the pointer did to its collider, with its object's name.
class PointerLog : public Component, public IColliderPointerHandler {
 public:
  explicit PointerLog(std::vector<std::string>* sink) : log(sink) {}
  // Attach runs once for each handler that becomes active, so repeated calls must not double the
  // events; the exact lists below would show it.
  void OnActivated() override { ColliderPointerEvents::Attach(); }
  void OnColliderPointerDown() override { Write("down"); }
  void OnColliderPointerUp() override { Write("up"); }
  void OnColliderPointerEnter() override { Write("enter"); }
  void OnColliderPointerExit() override { Write("exit"); }

 private:
  void Write(const std::string& what) { log->push_back(what + ":" + sceneObject()->name()); }
  std::vector<std::string>* log;
};

class ColliderPointerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Physics::Reset();
    SceneObject* eye = SceneLoader::CreateSceneObject("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    left = Box("Left", {-2, 0, 0});
    right = Box("Right", {2, 0, 0});
    // A frame runs first, so the new objects have been through the loop once before a test asks
    // for screen points or hits.
    Player::Step();
  }
  void TearDown() override {
    Player::Reset();
    Physics::Reset();
  }

  SceneObject* Box(const std::string& name, const glm::vec3& at) {
    SceneObject* g = SceneLoader::CreateSceneObject(name);
    g->transform()->SetPosition(at);
    g->AddComponent<BoxCollider>();
    g->AddComponent<PointerLog>(&log);
    return g;
  }
  // The projected point also carries a depth, which is dropped because pointer positions are
  // two-dimensional.
  glm::vec2 Over(SceneObject* g) const { return glm::vec2(camera->WorldToScreenPoint(g->transform()->position())); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Player::Step();
  }


 public:
  Camera* camera = nullptr;
  SceneObject* left = nullptr;
  SceneObject* right = nullptr;
  std::vector<std::string> log;
};

TEST_F(ColliderPointerEventsTest, TapOnAColliderEntersPressesReleasesAndLeaves) {
  EXPECT_EQ(ColliderPointerEvents::Raycast(Over(right)), right);
  EXPECT_EQ(ColliderPointerEvents::Raycast({0, 0}), nullptr) << "a corner of the screen hits nothing";
  Pointer::Tap(Over(left));
  Frames(3);
  // A tap alone still produces the enter before the press, and once it is released the pointer
  // leaves the collider.
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Left", "down:Left", "up:Left", "exit:Left"}));
}

TEST_F(ColliderPointerEventsTest, ReleaseGoesToThePressedColliderWhereverThePointerIsLifted) {
  Pointer::Press(Over(left));
  Frames(2);
  Pointer::MoveTo(Over(right));
  Frames(2);
  Pointer::Release();
  Frames(2);
  // Left gets its exit when the pointer moves away but still receives the release, because the
  // pressed collider is remembered apart from the one under the pointer. Right sees only enter and
  // exit.
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Left", "down:Left", "exit:Left", "enter:Right", "up:Left",
                                           "exit:Right"}));
}

TEST_F(ColliderPointerEventsTest, InactiveDisabledOrCameralessGetNothing) {
  struct Case {
    std::string name;
    std::function<void(ColliderPointerEventsTest&)> change;
  };
  const std::vector<Case> cases = {
      {"inactive object", [](ColliderPointerEventsTest& t) { t.left->SetActive(false); }},
      {"disabled handler", [](ColliderPointerEventsTest& t) { t.left->Get<PointerLog>()->SetEnabled(false); }},
      {"no main camera", [](ColliderPointerEventsTest& t) { t.camera->sceneObject()->SetTag(""); }},
  };
  for (const auto& c : cases) {
    // Each case needs an unchanged scene, so the fixture's own steps are repeated by hand. SetUp
    // also renews `left` and `camera`, whose old objects end with the reset.
    TearDown();
    SetUp();
    // The point is worked out before the change, so all cases tap the same spot, where an
    // unchanged scene would respond.
    const glm::vec2 at = Over(left);
    c.change(*this);
    Pointer::Tap(at);
    Frames(3);
    EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log.front());
  }
}

TEST_F(ColliderPointerEventsTest, AHandlerThatDestroysItsObjectOnPressGetsNoRelease) {
  class Vanish : public Component, public IColliderPointerHandler {
   public:
    void OnActivated() override { ColliderPointerEvents::Attach(); }
    // Destruction waits for the end of the frame, so the logging handler on the same object still
    // records this press.
    void OnColliderPointerDown() override { sceneObject()->Destroy(); }
  };
  right->AddComponent<Vanish>();
  // The point is saved now because the object no longer exists when the same spot is tested again
  // at the end.
  const glm::vec2 at = Over(right);
  Pointer::Tap(at);
  Frames(3);
  // Neither "up" nor "exit" follows: the remembered press and hover must be dropped along with the
  // destroyed object.
  EXPECT_EQ(log, (std::vector<std::string>{"enter:Right", "down:Right"}));
  EXPECT_EQ(ColliderPointerEvents::Raycast(at), nullptr);
}

}  // namespace
