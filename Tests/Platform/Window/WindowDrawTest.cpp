/*
 * Opens a real window, renders small scenes and checks the pixels and notes that SaveScreenshot
 * writes to disk. Middle() does the whole trip for the colour tests, from rendering to reading one
 * pixel back, and the text test compares the notes with the layout functions. Without a display
 * every test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Window/TextLayout.h"
#include "Platform/Window/Window.h"

// What the window's pixels show of a small scene (a virtual display in CI).

namespace {

using namespace Platform;

// Channels run from 0 to 255. Middle() gives -1 in all three when the picture could not be loaded,
// which fails the lower limits in the tests.
struct Rgb {
  int r, g, b;
};

class WindowDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but TearDown still runs.
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    Player::Reset();
    Camera::SetScreenSize(1080, 1920);
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
    auto* cameraObject = SceneLoader::CreateSceneObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition({0, 0, -10});
  }
  void TearDown() override { Player::Reset(); }

  // No Primitive or collider is added, so the renderer is drawn with the default box shape.
  SceneObject* Box(const std::string& name, Color color, glm::vec3 at, glm::vec3 scale) {
    auto* object = SceneLoader::CreateSceneObject(name);
    object->transform()->SetPosition(at);
    object->transform()->SetLocalScale(scale);
    auto material = Material::Create();
    material->SetColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
  }

  // The colour at the middle of the drawn frame.
  Rgb Middle() {
    window.Render();
    // The process id keeps test processes that run at the same time from overwriting each other's
    // picture.
    const auto file = "vorn-draw-" + std::to_string(getpid()) + ".png";
    const std::string path = (std::filesystem::temp_directory_path() / file).string();
    std::string error;
    EXPECT_TRUE(window.SaveScreenshot(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    // Saving also writes the notes beside the picture. Cutting the 4 characters of ".png" gives
    // their common name.
    std::filesystem::remove(path.substr(0, path.size() - 4) + ".json");
    if (!loaded) return {-1, -1, -1};
    // The conversion fixes the layout at 4 bytes a pixel, red first on a little-endian machine,
    // whatever the PNG held. Rows are stepped by pitch, as they may be padded. The bytes are
    // copied out before the surface is freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const unsigned char*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    const Rgb rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return rgb;
  }

  Window window;
};

// A small blue box hidden inside a big red one: only the red one's near faces may show. Drawing the
// faces turned away instead (a winding mistake) would show the blue box through the red one's far side.
TEST_F(WindowDrawTest, ClosedShapesShowTheirNearFacesPlainOrMirrored) {
  // A negative scale on one axis mirrors the box and reverses the winding of its faces, so the
  // choice of the faces to skip has to turn round with it.
  for (const glm::vec3 scale : {glm::vec3(4), glm::vec3(-4, 4, 4)}) {
    SCOPED_TRACE(scale.x);
    auto* outer = Box("Outer", Color::red(), {0, 0, 0}, scale);
    // The outer box reaches from z -2 to 2 and the inner one from 0.7 to 1.7, so the inner one
    // lies wholly inside, towards the side away from the camera.
    auto* inner = Box("Inner", Color::blue(), {0, 0, 1.2f}, glm::vec3(1));
    const Rgb middle = Middle();
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.b, 40);
    // Hides this round's boxes so that the next round shows only its own.
    outer->SetActive(false);
    inner->SetActive(false);
  }
}

// The glass ends at z 1 and the wall begins at 2, so the middle pixel is blue at half strength
// over red. Both channels must show, which fails if the glass is drawn opaque or hides the wall
// through the depth test.
TEST_F(WindowDrawTest, ASeeThroughSolidLetsWhatIsBehindItShow) {
  Box("Wall", Color::red(), {0, 0, 5}, glm::vec3(6));
  Box("Glass", Color(0, 0, 1, 0.5f), {0, 0, 0}, glm::vec3(2));
  const Rgb middle = Middle();
  EXPECT_GT(middle.r, 60);
  EXPECT_GT(middle.b, 60);
  EXPECT_LT(middle.g, 40);
}

// The frame notes of a drawn text: the smallest size its characters came out at (a size tag included)
// and the box its glyphs were laid out in, centred where the text sits.
TEST_F(WindowDrawTest, TheNotesTellATextsSmallestSizeAndTheBoxItWasDrawnIn) {
  auto* label = UI::CreateElement("Label");
  label->SetSizeDelta({900, 200});
  auto* text = label->sceneObject()->AddComponent<UI::Text>();
  // The tag's 30 is below the text's 80, so the smallest size and the main size differ and cannot
  // be mixed up.
  const std::string markup = "<size=30>small</size> LARGE";
  text->SetText(markup);
  text->SetFontSize(80);
  window.Render();
  const auto file = "vorn-text-" + std::to_string(getpid()) + ".png";
  const std::string path = (std::filesystem::temp_directory_path() / file).string();
  const std::string notesPath = path.substr(0, path.size() - 4) + ".json";
  std::string error;
  ASSERT_TRUE(window.SaveScreenshot(path, error)) << error;
  nlohmann::json notes;
  // The temporary stream closes at the end of the statement, so the file is no longer open when it
  // is removed. Both files go before the checks, so a failing one leaves nothing behind.
  std::ifstream(notesPath) >> notes;
  std::filesystem::remove(path);
  std::filesystem::remove(notesPath);
  ASSERT_EQ(notes["texts"].size(), 1u);
  const auto& note = notes["texts"][0];
  if (!note.contains("drawn")) GTEST_SKIP() << "no font to draw with";
  // Converts from the 1920 units of the game screen to pixels of the picture, whose height is in
  // the notes.
  const float pixelsPerUnit = notes["height"].get<float>() / 1920.0f;
  EXPECT_EQ(note["fontSize"].get<int>(), WindowDetail::SmallestPixelSize(markup, 80, pixelsPerUnit));
  EXPECT_LT(note["fontSize"].get<int>(), WindowDetail::PixelSize(80, pixelsPerUnit));
  const auto& drawn = note["drawn"];
  // Compares centres, because the drawn box fits the glyphs and is smaller than the label's own
  // box.
  auto middle = [](const nlohmann::json& box, const char* at, const char* size) {
    return box[at].get<double>() + box[size].get<double>() / 2;
  };
  EXPECT_NEAR(middle(drawn, "x", "width"), middle(note, "x", "width"), 1.5);
  EXPECT_NEAR(middle(drawn, "y", "height"), middle(note, "y", "height"), 1.5);
  EXPECT_GT(drawn["width"].get<double>(), 0);
  EXPECT_LE(drawn["width"].get<double>(), note["width"].get<double>() + 1);
  // The line is at least as high as the larger of the two sizes, although the note gives the
  // smaller.
  EXPECT_GE(drawn["height"].get<double>(), WindowDetail::PixelSize(80, pixelsPerUnit));
}

}  // namespace
