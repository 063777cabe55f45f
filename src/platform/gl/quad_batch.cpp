/*
 * Gathers quads as loose triangles in memory and sends each run with an equal Setting to OpenGL in
 * one draw. Begin comes first, since Flush reads the surface it stores for scaling, row order and
 * clipping. Add flushes by itself only when the Setting changes, so the caller ends with a Flush
 * of its own, or the last run stays undrawn.
 */
#include "platform/gl/quad_batch.h"

namespace platform {

QuadBatch::QuadBatch(const std::filesystem::path& shaderFolder)
    : rounded_(shaderFolder / "canvas", {"ROUNDED"}),
      textured_(shaderFolder / "canvas", {"TEXTURED"}),
      roundedAndTextured_(shaderFolder / "canvas", {"ROUNDED", "TEXTURED"}) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  DeclareAttribute<Corner>(0, 2, offsetof(Corner, position));
  DeclareAttribute<Corner>(1, 2, offsetof(Corner, uv));
  DeclareAttribute<Corner>(2, 4, offsetof(Corner, colour));
  // Four floats from here on take in halfSize too, so the two must stay neighbours in this order.
  DeclareAttribute<Corner>(3, 4, offsetof(Corner, fromCentre));
  DeclareAttribute<Corner>(4, 3, offsetof(Corner, edge));
  DeclareAttribute<Corner>(5, 4, offsetof(Corner, border));
}

void QuadBatch::Begin(const DrawSurface& surface) {
  surface_ = surface;
  surface.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Add(const Setting& setting, const std::array<Corner, 4>& corners) {
  if (setting != setting_) {
    // The waiting corners belong to the old setting_, so they must go out before it is replaced.
    Flush();
    setting_ = setting;
  }
  for (const int corner : {0, 1, 2, 2, 1, 3}) corners_.push_back(corners[corner]);
}

void QuadBatch::Flush() {
  if (corners_.empty()) return;
  const ShaderProgram& program = !setting_.texture  ? rounded_
                                 : setting_.rounded ? roundedAndTextured_
                                                    : textured_;
  program.Use();
  program.Set("targetSize", engine::Vec2{surface_.size});
  program.Set("downward", surface_.topRowFirst ? 1.0f : -1.0f);
  glBindTexture(GL_TEXTURE_2D, setting_.texture);
  if (setting_.clip) {
    const glm::ivec2 from{glm::round(setting_.clip->min)};
    // An inside-out clip gets a size of 0, which hides the run; glScissor refuses a negative one.
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(setting_.clip->max)} - from, 0);
    glEnable(GL_SCISSOR_TEST);
    // With the bottom row first, a clip 100 high that starts 20 down a surface of 600 begins at
    // row 480.
    const int firstRow = surface_.topRowFirst ? from.y : surface_.size.y - from.y - size.y;
    glScissor(from.x, firstRow, size.x, size.y);
  }
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  FillBuffer(GL_ARRAY_BUFFER, corners_, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
  // Left on, it would also crop a later glClear.
  glDisable(GL_SCISSOR_TEST);
  corners_.clear();
}

}  // namespace platform
