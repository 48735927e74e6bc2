/*
 * Builds small scenes through SceneLoader and UI::CreateElement, lets Gather() turn the live scene
 * into a DrawList, and checks which solids and UI items come out, in what order, colour and size.
 * The fixture first puts a tagged camera in place, so a scene has a view before a test adds its
 * own objects. A list holds the state at the moment of the call, so a test that changes the scene
 * and wants new solids gathers again. Two tests skip Gather() and check the camera matrices and
 * InView directly, and one passes its list on to FrameNotes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerDispatch.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Window/DrawList.h"
#include "Platform/Window/FrameNotes.h"

using namespace Platform;
using namespace Platform::WindowDetail;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // The screen of 1080 by 1920 has its middle at (540, 960), which the UI tests below rely on. The
  // camera stands at z -10 and looks along +z, so a solid's depth is its z plus 10.
  void SetUp() override {
    Player::Reset();
    Camera::SetScreenSize(1080, 1920);
    auto* cameraObject = SceneLoader::CreateSceneObject("Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition({0, 2, -10});
  }
  void TearDown() override { Player::Reset(); }

  // The object gets a renderer and a material of its own but neither a Primitive nor a collider,
  // so a test that cares about the shape adds one afterwards.
  SceneObject* Solid(const std::string& name, Color color, glm::vec3 at) {
    auto* object = SceneLoader::CreateSceneObject(name);
    object->transform()->SetPosition(at);
    auto material = Material::Create();
    material->SetColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
  }

  // Returns the first match, so an object drawn as several solids, such as a capsule, needs a loop
  // instead. The pointer leads into the list and is good only while that list lives.
  const SolidItem* Find(const DrawList& list, const std::string& name) {
    for (const auto& s : list.solids) {
      if (s.object == name) return &s;
    }
    return nullptr;
  }

  Camera* camera = nullptr;
};

// Two separate routes to the same pixel must agree: the matrices the drawing uses, and the
// camera's own WorldToScreenPoint. Otherwise a tap would land beside the thing it was aimed at.
TEST_F(DrawListTest, TheProjectionLandsWhereTheCameraSaysAPointIs) {
  const glm::mat4 viewProjection = ProjectionMatrix(*camera) * ViewMatrix(*camera);
  for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, -1, 5), glm::vec3(-2, 4, 20)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    // After the division by w, x and y run from -1 to 1 across the view. An x of 0 becomes (0 + 1)
    // * 0.5 * 1080 = 540, the middle column.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, screen.x, 0.5f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, screen.y, 0.5f);
    // Depth strictly between -1 and 1 means that the point lies between the near and the far plane
    // and is not clipped.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
  }
}

// Ball has only a collider to tell its shape and Sign has a Primitive. The camera's object has
// neither renderer nor Primitive, so it must not turn up as a solid.
TEST_F(DrawListTest, ShapesComeFromThePrimitiveElseTheColliderAndOnlyLiveObjectsAreDrawn) {
  auto* ball = Solid("Ball", Color::red(), {0, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(2);
  auto* sign = Solid("Sign", Color::blue(), {1, 0, 0});
  sign->AddComponent<Primitive>()->Set(PrimitiveShape::Quad, {2, 3, 0});
  auto* hidden = Solid("Hidden", Color::green(), {0, 0, 0});
  hidden->SetActive(false);
  auto* marker = SceneLoader::CreateSceneObject("Marker");  // a primitive and no renderer: its own colour
  marker->AddComponent<Primitive>()->SetColor(Color::yellow());

  const DrawList list = Gather();
  ASSERT_TRUE(list.hasCamera);
  const SolidItem* ballItem = Find(list, "Ball");
  ASSERT_NE(ballItem, nullptr);
  EXPECT_EQ(ballItem->solid, Solid::Sphere);
  // Nothing is rotated, so the first matrix entry is simply the width along x.
  EXPECT_NEAR(ballItem->model[0][0], 4.0f, 1e-5f);  // diameter of a radius-2 sphere
  EXPECT_EQ(ballItem->color, Color::red());
  const SolidItem* signItem = Find(list, "Sign");
  ASSERT_NE(signItem, nullptr);
  EXPECT_EQ(signItem->solid, Solid::Quad);
  EXPECT_EQ(Find(list, "Hidden"), nullptr);
  ASSERT_NE(Find(list, "Marker"), nullptr);
  EXPECT_EQ(Find(list, "Marker")->color, Color::yellow());
  EXPECT_EQ(Find(list, "Camera"), nullptr);
}

// All the parts carry the object's name, so they are counted by shape. Each comparison adds 1 when
// it holds and 0 when not.
TEST_F(DrawListTest, ACapsuleIsABodyAndTwoEndsAlongItsAxis) {
  auto* pill = SceneLoader::CreateSceneObject("Pill");
  pill->AddComponent<MeshRenderer>();
  pill->AddComponent<Primitive>()->Set(PrimitiveShape::Capsule, {1, 3, 1});
  const DrawList list = Gather();
  int cylinders = 0, spheres = 0;
  for (const auto& s : list.solids) {
    if (s.object != "Pill") continue;
    cylinders += s.solid == Solid::Cylinder;
    spheres += s.solid == Solid::Sphere;
  }
  EXPECT_EQ(cylinders, 1);
  EXPECT_EQ(spheres, 2);
}

// Four elements go in and two items must come out: Panel's image and then Label's text, the parent
// before its child.
TEST_F(DrawListTest, UiIsDrawnInHierarchyOrderScaledAboutItsPivotAndHiddenWhenInactiveOrAtScaleZero) {
  auto* panel = UI::CreateElement("Panel");
  panel->SetSizeDelta({400, 200});
  panel->sceneObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 1});
  auto* label = UI::CreateElement("Label", panel);
  label->SetSizeDelta({200, 50});
  label->sceneObject()->AddComponent<UI::Text>()->SetText("<color=#FF0000FF>Hi</color>");
  auto* gone = UI::CreateElement("Gone");
  gone->sceneObject()->AddComponent<UI::Image>();
  // Gone stays active and is left out for its zero scale alone, while Off below keeps its scale
  // and is left out for being inactive.
  gone->transform()->SetLocalScale(glm::vec3(0));
  auto* off = UI::CreateElement("Off");
  off->sceneObject()->AddComponent<UI::Image>();
  off->sceneObject()->SetActive(false);

  // The scale is set after the child was added and must still reach it: Label's 200 units become
  // 100.
  panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
  const DrawList list = Gather();
  ASSERT_EQ(list.ui.size(), 2u);
  // An item may hold a rectangle or a text, each optional, so its presence is asserted before it
  // is read.
  ASSERT_TRUE(list.ui[0].rect);
  EXPECT_EQ(list.ui[0].rect->object, "Panel");
  EXPECT_FLOAT_EQ(list.ui[0].rect->rect.width, 200);  // 400 at half scale
  // Shrinking about the pivot leaves the panel's centre at 540, half of the 1080 wide screen.
  // Scaling from a corner would shift it.
  EXPECT_FLOAT_EQ(list.ui[0].rect->rect.center().x, 540);
  ASSERT_TRUE(list.ui[1].text);
  // The item holds the text without its markup.
  EXPECT_EQ(list.ui[1].text->text, "Hi");
  EXPECT_FLOAT_EQ(list.ui[1].text->rect.width, 100);  // the parent's scale applies to the child
  // No size was set on the text, so this is the default size after the panel's half scale.
  EXPECT_EQ(list.ui[1].text->fontSize, 7);
}

// A game-wide overlay with a higher draw order stays over the UI of a scene loaded after it, in the drawing
// and in the hit test alike; equal orders keep the load order.
TEST_F(DrawListTest, AHigherDrawOrderIsDrawnAndHitOverALaterScenesUi) {
  // The patches share one size and one place, so they overlap completely and nothing but the order
  // decides which is on top.
  auto patch = [](Scene& scene, const char* name, UI::RectTransform* parent) {
    auto* rect = UI::CreateElement(scene, name, parent);
    rect->SetSizeDelta({300, 300});
    rect->SetScreenPosition({540, 960});
    return rect->sceneObject()->AddComponent<UI::Image>();
  };
  UI::Image* popup = nullptr;
  UI::Image* caption = nullptr;
  UI::Image* menu = nullptr;
  // The builders fill the image pointers through their captures, so the pointers hold something
  // only after LoadScene has run for that scene.
  SceneLoader::Register("Shell", [&](Scene& scene) {
    auto* canvas = UI::CreateElement(scene, "Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    menu = patch(scene, "Menu", canvas);
    auto* popups = UI::CreateElement(scene, "Popups", canvas);
    popups->SetAnchors({0, 0}, {1, 1});
    // The order is set on the group alone. Popup and Caption set none and must rise with their
    // ancestor.
    popups->SetDrawOrder(1);
    popup = patch(scene, "Popup", popups);
    caption = patch(scene, "Caption", popup->rectTransform());
  });
  UI::Image* level = nullptr;
  SceneLoader::Register("Level", [&](Scene& scene) { level = patch(scene, "LevelClock", nullptr); });
  SceneLoader::LoadScene("Shell", LoadMode::Additive);
  SceneLoader::LoadScene("Level", LoadMode::Additive);

  const DrawList list = Gather();
  std::vector<std::string> drawn;
  // Only rectangles are collected, from the bottom one to the top one. Menu and LevelClock have
  // equal orders and keep the load order, and the Popups branch follows although its scene was
  // loaded first.
  for (const UiItem& item : list.ui) {
    if (item.rect) drawn.push_back(item.rect->object);
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"Menu", "LevelClock", "Popup", "Caption"}));
  // The hit test lists the topmost first, so its result is the drawn order reversed.
  EXPECT_EQ(UI::PointerDispatch::RaycastAll({540, 960}), (std::vector<UI::Graphic*>{caption, popup, level, menu}));

  // Closing the overlay gives the level's UI the top again.
  popup->rectTransform()->ParentRectTransform()->sceneObject()->SetActive(false);
  // Switching off the Popups group takes both Popup and Caption out of the hit test. Of the two
  // left, LevelClock lies over Menu because its scene came later.
  EXPECT_EQ(UI::PointerDispatch::Raycast({540, 960}), level);
}

// Straight-line distance in red, green and blue, with alpha left out. Black to white is the square
// root of 3, about 1.73, which gives the limits of 0.2 and 0.3 below their scale.
float Distance(const Color& a, const Color& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Mixed colours come from float products and sums, so each channel gets a small tolerance. The
// checks do not stop at the first failure, so every wrong channel is reported.
void ExpectColorNear(const Color& got, const Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-4f) << got;
  EXPECT_NEAR(got.g, want.g, 1e-4f) << got;
  EXPECT_NEAR(got.b, want.b, 1e-4f) << got;
  EXPECT_NEAR(got.a, want.a, 1e-4f) << got;
}

// Every way the game colours a renderer reaches the drawn colour, and the notes say which way it came.
TEST_F(DrawListTest, EveryColourPathReachesTheDrawnColour) {
  const Color teal(0.1f, 0.6f, 0.6f, 1), glass(0.5f, 0.8f, 1, 0.4f);
  // One way of colouring an object: `set` adds the components, `want` is the colour to be drawn,
  // and the rest is what the item must say about where the colour came from. `glow` tells whether
  // emission took part.
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> set;
    Color want;
    ColorSource source;
    std::string property;
    bool glow;
  };
  const std::vector<Case> cases{
      {"Plain",
       [&](SceneObject& o) {
         // SetColor without a property name is reported under _BaseColor, just like the named call
         // in the next case.
         auto m = Material::Create();
         m->SetColor(teal);
         o.AddComponent<MeshRenderer>()->SetSharedMaterial(m);
       },
       teal, ColorSource::Material, "_BaseColor", false},
      {"BaseColour",
       [&](SceneObject& o) {
         auto m = Material::Create();
         m->SetColor("_BaseColor", glass);
         o.AddComponent<MeshRenderer>()->SetSharedMaterial(m);
       },
       glass, ColorSource::Material, "_BaseColor", false},
      {"Overridden",  // the object's own override wins over the shared material, whatever the names
       [&](SceneObject& o) {
         auto m = Material::Create();
         m->SetColor(Color::white());
         auto* r = o.AddComponent<MeshRenderer>();
         r->SetSharedMaterial(m);
         MaterialOverrides block;
         block.SetColor("_BaseColor", teal);
         r->SetPropertyBlock(block);
       },
       teal, ColorSource::Overrides, "_BaseColor", false},
      {"Shirt",  // a texture that names its colour, set per object
       [&](SceneObject& o) {
         // There is no material here, so the colour can come only from the texture's name. The
         // item then gives that name in place of a property.
         MaterialOverrides block;
         block.SetTexture("_MainTex", Texture::Create("ShirtRed"));
         o.AddComponent<SkinnedMeshRenderer>()->SetPropertyBlock(block);
       },
       Color(0.9f, 0.15f, 0.15f, 1), ColorSource::Texture, "ShirtRed", false},
      {"TintedShirt",  // ... and tints a colour property
       [&](SceneObject& o) {
         // The texture's blue is multiplied by the material's white, which leaves it unchanged,
         // and the material's alpha of 0.5 carries over. The source stays the material, as a
         // colour property was there to be tinted.
         auto m = Material::Create();
         m->SetColor(Color(1, 1, 1, 0.5f));
         m->SetMainTexture(Texture::Create("ShirtBlue"));
         o.AddComponent<MeshRenderer>()->SetSharedMaterial(m);
       },
       Color(0.2f, 0.4f, 0.9f, 0.5f), ColorSource::Material, "_BaseColor", false},
      {"Sprite", [&](SceneObject& o) { o.AddComponent<SpriteRenderer>()->SetColor(teal); }, teal, ColorSource::Sprite, "",
       false},
      {"TintedSprite",
       [&](SceneObject& o) {
         // The sprite's colour and the material's are multiplied channel by channel: 0.5 * 1, 1 *
         // 0.5, 1 * 1 and alpha 0.5 * 1 give (0.5, 0.5, 1, 0.5).
         auto* r = o.AddComponent<SpriteRenderer>();
         auto m = Material::Create();
         m->SetColor(Color(1, 0.5f, 1, 1));
         r->SetSharedMaterial(m);
         r->SetColor(Color(0.5f, 1, 1, 0.5f));
       },
       Color(0.5f, 0.5f, 1, 0.5f), ColorSource::Material, "_BaseColor", false},
      {"Glowing",  // glow adds light to the base colour
       [&](SceneObject& o) {
         // Channel by channel: 0.2 + 0.5 = 0.7, 0.2 + 0.1 = 0.3 and 0.2 + 0 = 0.2. Alpha stays
         // that of the base colour.
         auto m = Material::Create();
         m->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
         m->SetColor("_EmissionColor", Color(0.5f, 0.1f, 0, 1));
         o.AddComponent<MeshRenderer>()->SetSharedMaterial(m);
       },
       Color(0.7f, 0.3f, 0.2f, 1), ColorSource::Material, "_BaseColor", true},
      {"GlowOnly",
       [&](SceneObject& o) {
         // With no base colour the glow alone makes the colour. Its alpha is 0, yet the solid must
         // come out opaque, so the alpha of an emission does not count as transparency.
         MaterialOverrides block;
         block.SetColor("_EmissionColor", Color(0, 0.8f, 0, 0));
         o.AddComponent<MeshRenderer>()->SetPropertyBlock(block);
       },
       Color(0, 0.8f, 0, 1), ColorSource::Overrides, "_EmissionColor", true},
      {"Marker", [&](SceneObject& o) { o.AddComponent<Primitive>()->SetColor(teal); }, teal, ColorSource::Primitive, "",
       false},
  };
  // All the objects exist before the single Gather(), so the cases need distinct names for Find to
  // tell them apart.
  for (const Case& c : cases) {
    auto* object = SceneLoader::CreateSceneObject(c.name);
    object->transform()->SetPosition({0, 30, 0});
    c.set(*object);
  }
  const DrawList list = Gather();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SolidItem* item = Find(list, c.name);
    ASSERT_NE(item, nullptr);
    ExpectColorNear(item->color, c.want);
    EXPECT_EQ(item->source, c.source);
    EXPECT_EQ(item->colorProperty, c.property);
    EXPECT_EQ(item->glow, c.glow);
  }
}

TEST_F(DrawListTest, ARendererWithNoColourKeepsOneOfItsOwnApartFromItsFloor) {
  auto* bare = SceneLoader::CreateSceneObject("Bare");
  bare->AddComponent<MeshRenderer>();
  bare->transform()->SetPosition({5, 0.5f, 0});
  auto* greyBox = SceneLoader::CreateSceneObject("GreyBox");  // a primitive left at its default grey
  // The Primitive's untouched grey does not count as a colour: the expected source below is Own,
  // not Primitive.
  greyBox->AddComponent<Primitive>();
  greyBox->transform()->SetPosition({5, 30, 0});
  // A floor painted exactly the colour the runner would take for itself.
  auto* floor = Solid("Floor", OwnColor("Runner", false), {0, 0, 0});
  // The floor spreads 20 units around the origin, so the runner at x 1 stands over it and at x 50,
  // later on, does not.
  floor->transform()->SetLocalScale({20, 0.2f, 20});
  auto* runner = SceneLoader::CreateSceneObject("Runner");
  runner->AddComponent<MeshRenderer>();
  runner->transform()->SetPosition({1, 1, 1});

  // Two lists of an unchanged scene show that a made-up colour depends on neither chance nor the
  // frame.
  const DrawList first = Gather();
  const DrawList second = Gather();
  const Color grey(0.7f, 0.7f, 0.7f, 1);
  for (const char* name : {"Bare", "GreyBox", "Runner"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Find(first, name), nullptr);
    EXPECT_EQ(Find(first, name)->source, ColorSource::Own);
    EXPECT_GT(Distance(Find(first, name)->color, grey), 0.2f);
    EXPECT_EQ(Find(first, name)->color, Find(second, name)->color);  // stable from frame to frame
  }
  EXPECT_NE(Find(first, "Bare")->color, Find(first, "GreyBox")->color);
  // The floor has exactly the runner's first choice of colour, so without a shift the distance
  // would be 0.
  EXPECT_GE(Distance(Find(first, "Runner")->color, Find(first, "Floor")->color), 0.3f);
  // Off the floor it keeps the colour it would have anyway.
  runner->transform()->SetPosition({50, 1, 1});
  EXPECT_EQ(Find(Gather(), "Runner")->color, OwnColor("Runner", false));
}

// The plane has no colour either, so it gets the floor variant of its own colour, the one OwnColor
// gives for `true`.
TEST_F(DrawListTest, AnUncolouredFloorIsMutedAndWhatStandsOnItStandsOut) {
  auto* floor = SceneLoader::CreateSceneObject("Ground");
  floor->AddComponent<MeshRenderer>();
  floor->AddComponent<Primitive>()->Set(PrimitiveShape::Plane, {30, 0, 30});
  // Several names give several first choices of colour, so the distance to the ground is tried for
  // more than one.
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    auto* person = SceneLoader::CreateSceneObject(name);
    person->AddComponent<MeshRenderer>();
    person->transform()->SetPosition({0, 1, 0});
  }
  const DrawList list = Gather();
  const Color ground = Find(list, "Ground")->color;
  EXPECT_EQ(ground, OwnColor("Ground", true));
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    EXPECT_GE(Distance(Find(list, name)->color, ground), 0.3f) << name;
  }
}

// A see-through solid is blended over what is already drawn, so the opaque ones must come first.
// The glass depths from the camera are 10, 30 and 20, which must come out as 30, 20, 10. Wall, at
// depth 40, also shows that being opaque counts before distance.
TEST_F(DrawListTest, SeeThroughSolidsComeAfterTheOpaqueOnesFarthestFirst) {
  const Color glass(0.6f, 0.9f, 1, 0.35f);
  Solid("Near glass", glass, {0, 0, 0});
  Solid("Wall", Color::red(), {0, 0, 30});
  Solid("Far glass", glass, {0, 0, 20});
  Solid("Box", Color::blue(), {0, 0, 2});
  Solid("Middle glass", glass, {1, 0, 10});
  const DrawList list = Gather();
  std::vector<std::string> order;
  for (const SolidItem& item : list.solids) order.push_back(item.object);
  EXPECT_EQ(order, (std::vector<std::string>{"Wall", "Box", "Far glass", "Middle glass", "Near glass"}));
  EXPECT_FLOAT_EQ(list.solids.back().color.a, 0.35f);
}

// Only the first text gets a DrawnText entry, so the notes can be compared for a text that was
// drawn and one that was not.
TEST_F(DrawListTest, FrameNotesTellEachSolidsColourSourceAndEachTextsDrawnSize) {
  auto material = Material::Create();
  material->SetColor("_BaseColor", Color::green());
  auto* tile = SceneLoader::CreateSceneObject("Tile");
  tile->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  auto* canvas = UI::CreateElement("Canvas");
  auto* menu = UI::CreateElement("Menu", canvas);
  auto* label = UI::CreateElement("Label", menu);
  label->SetSizeDelta({400, 100});
  label->sceneObject()->AddComponent<UI::Text>()->SetText("Hello");
  auto* unseen = UI::CreateElement("Unseen", menu);
  unseen->SetSizeDelta({400, 100});
  unseen->sceneObject()->AddComponent<UI::Text>()->SetText("Never drawn");

  const DrawList list = Gather();
  ASSERT_EQ(list.ui.size(), 2u);
  // The drawer drew the first text 40 px high into a 300 by 50 box at the screen's bottom-left corner.
  const std::vector<DrawnText> drawn{{0, UI::Rect{0, 0, 300, 50}, 40}};
  const nlohmann::json notes = FrameNotes(list, drawn, {540, 960}, {1080, 1920});
  // Tile is the only solid, since the camera's object and the UI elements add none.
  ASSERT_EQ(notes["solids"].size(), 1u);
  EXPECT_EQ(notes["solids"][0]["colorSource"], "material");
  EXPECT_EQ(notes["solids"][0]["colorProperty"], "_BaseColor");
  ASSERT_EQ(notes["texts"].size(), 2u);
  const auto& text = notes["texts"][0];
  // The group is the element just below the canvas, not the canvas itself.
  EXPECT_EQ(text["group"], "Menu");
  // The size stays in the drawer's pixels, while the box is converted to the pixels of the image.
  EXPECT_EQ(text["fontSize"], 40);
  EXPECT_DOUBLE_EQ(text["drawn"]["width"].get<double>(), 150);  // half scale: 540 image pixels for 1080
  // The image is 960 high and the box, 50 at half scale, is 25 high at its bottom, so its top edge
  // lies at 935 counted from the top.
  EXPECT_DOUBLE_EQ(text["drawn"]["y"].get<double>(), 960 - 25);  // top-left origin
  EXPECT_FALSE(notes["texts"][1].contains("fontSize"));
}

// The window leaves out what the camera cannot see; nothing it can see, even in part, may go.
TEST_F(DrawListTest, OnlySolidsWhollyOutOfViewAreOutOfView) {
  // `at` is the middle of the solid and `size` its full extent. The floor at z -40 with a depth of
  // 200 reaches from -140 to 60, well past the camera at -10, so a test of its middle alone would
  // wrongly drop it.
  struct Case {
    const char* name;
    glm::vec3 at, size;
    bool seen;
  };
  const std::vector<Case> cases{
      {"Ahead", {0, 2, 10}, glm::vec3(1), true},
      {"Behind", {0, 2, -20}, glm::vec3(1), false},
      {"FarLeft", {-80, 2, 10}, glm::vec3(1), false},
      {"FloorFromBehind", {0, 0, -40}, {200, 0.2f, 200}, true},  // its middle is behind, its far end ahead
      {"EdgeOfView", {9, 2, 10}, glm::vec3(4), true},           // partly across the right edge
      {"PastFarPlane", {0, 2, 5000}, glm::vec3(1), false},
  };
  const glm::mat4 viewProjection = ProjectionMatrix(*camera) * ViewMatrix(*camera);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolidItem item;
    // The scale applies to the unit shape first and the move second. The other way round, the size
    // would stretch the position too.
    item.model = glm::scale(glm::translate(glm::mat4(1), c.at), c.size);
    EXPECT_EQ(InView(item, viewProjection), c.seen);
  }
}

}  // namespace
