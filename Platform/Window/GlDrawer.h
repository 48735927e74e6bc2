#pragma once
// Submits a DrawList to OpenGL: flat-shaded solids from the camera, lines and points, then the UI in
// the game's screen pixels scaled to the window, rectangles and texts together in one call.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Window/DrawList.h"
#include "Platform/Window/GlProgram.h"
#include "Platform/Window/Meshes.h"
#include "Platform/Window/GlyphAtlas.h"

namespace Platform::WindowDetail {

enum class Facing { Front, Mirrored, Both };

class GlDrawer {
 public:
  /// Builds the programs and meshes in the current context; false with a reason.
  bool Init(const std::string& fontPath, std::string& error);
  ~GlDrawer();

  /// Draws one frame into a `drawable`-pixel framebuffer showing a `screen`-pixel game screen.
  void Draw(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen);
  /// The texts of the last frame drawn, as they came out.
  const std::vector<DrawnText>& drawnTexts() const { return drawn; }

 private:
  struct Batch {
    const Mesh* mesh;
    int first, count;  // instances
    bool seeThrough;
    Facing facing;
  };
  struct Keyed {
    const Mesh* mesh;
    Facing facing;
    size_t index;  // in the list's solids
  };

  void DrawWorld(const DrawList& list, glm::ivec2 drawable);
  void BuildBatches(const DrawList& list, float drawableHeight);
  const Mesh& MeshOf(const SolidItem& item, const DrawList& list, float drawableHeight) const;
  void DrawInstances(const Mesh& mesh, int first, int count, Facing facing);
  void DrawColoredVertices(const std::vector<float>& vertices, GLenum mode);
  void DrawUi(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen);
  void AddUiVertices(const DrawList& list, glm::ivec2 drawable, glm::vec2 screen);
  void AddText(const UiTextItem& item, size_t index, glm::vec2 scale, float pixelsPerUnit);

  GlProgram solid, colored, ui;
  std::unique_ptr<Meshes> meshes;
  GlyphAtlas glyphs;
  bool hasFont = false;
  GLuint dynamicVao = 0, dynamicVbo = 0, instanceVbo = 0;
  GLuint uiVao = 0, uiVbo = 0;
  std::vector<float> uiVertices;  // kept between frames so that a frame allocates nothing
  std::vector<Batch> batches;
  std::vector<Keyed> keyed;  // the list's solids in batch order
  std::vector<DrawnText> drawn;
  std::vector<float> instances, uploadedInstances;  // this frame's and the buffer's: equal ones are not sent again
  glm::mat4 viewProjection{1.0f};
};

}  // namespace Platform::WindowDetail
