/*
 * Keeps meshes in GL buffers and works out their bounds in the world. Skinning is done here on the
 * CPU: a mesh without a skin goes through a cache, while a skinned one is posed afresh at every
 * Ready, into the next mesh of a pool. EndPicture hands that pool back, so it must wait until the
 * picture's meshes are drawn.
 */
#include "platform/gl/mesh_store.h"

namespace platform {

using namespace engine;

namespace {

struct GpuVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Colour colour;
};

// Blends the vertex as each of its bones would place it: with weights 0.75 and 0.25, bones that
// move it by 4 and 0 move it by 3. The 0 beside the normal keeps translations out of it.
GpuVertex Posed(const Vertex& vertex, const std::vector<Mat4>& skin) {
  if (skin.empty()) return {vertex.position, vertex.normal, vertex.uv, vertex.colour};
  Vec4 position;
  Vec4 normal;
  for (int i = 0; i < 4; ++i) {
    const float weight = vertex.weights[i];
    // An unused slot may hold any bone number, since it is skipped before the lookup.
    if (weight == 0) continue;
    const Mat4& bone = skin.at(vertex.bones[i]);
    position += bone * Vec4{vertex.position, 1} * weight;
    normal += bone * Vec4{vertex.normal, 0} * weight;
  }
  return {position, normal, vertex.uv, vertex.colour};
}

// A vertex counts towards every bone that has weight on it. Bones without vertices below the
// highest one used keep an empty box, so that the index remains the bone's number.
std::vector<Bounds> BoundsByBone(const Mesh& mesh) {
  std::vector<Bounds> bounds;
  for (const Vertex& vertex : mesh.vertices) {
    for (int i = 0; i < 4; ++i) {
      if (vertex.weights[i] == 0) continue;
      const std::size_t bone = vertex.bones[i];
      if (bone >= bounds.size()) bounds.resize(bone + 1);
      bounds[bone].Include(vertex.position);
    }
  }
  return bounds;
}

}  // namespace

// The vertex array remembers the attributes with their buffer, and the index buffer, so Draw needs
// to bind nothing else.
GpuMesh::GpuMesh() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DeclareAttribute<GpuVertex>(0, 3, offsetof(GpuVertex, position));
  DeclareAttribute<GpuVertex>(1, 3, offsetof(GpuVertex, normal));
  DeclareAttribute<GpuVertex>(2, 2, offsetof(GpuVertex, uv));
  DeclareAttribute<GpuVertex>(3, 4, offsetof(GpuVertex, colour));
}

void GpuMesh::Fill(const Mesh& mesh, const std::vector<Mat4>& skin) {
  std::vector<GpuVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) vertices.push_back(Posed(vertex, skin));

  const GLenum usage = skin.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(layout_);
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  FillBuffer(GL_ARRAY_BUFFER, vertices, usage);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, usage);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMesh::Draw() const {
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

// Moves the box of each bone instead of every vertex. A blended vertex lies between the places its
// bones give it, so the union holds it as long as its weights are positive and add up to 1. The
// skin replaces toWorld here.
Bounds MeshStore::BoundsOf(const SceneItem& item) {
  const std::vector<Bounds>& byBone = bounds_.Of(item.mesh, BoundsByBone);
  Bounds whole;
  for (std::size_t bone = 0; bone < byBone.size(); ++bone) {
    whole.Include(byBone[bone].Through(item.skin.empty() ? item.toWorld : item.skin.at(bone)));
  }
  return whole;
}

const GpuMesh& MeshStore::Ready(const std::shared_ptr<const Mesh>& mesh,
                                const std::vector<Mat4>& skin) {
  if (skin.empty()) {
    return rigid_.Of(mesh, [](const Mesh& source) {
      GpuMesh uploaded;
      uploaded.Fill(source, {});
      return uploaded;
    });
  }
  // The pool grows to the largest number of skinned meshes asked for in one picture, and later
  // pictures refill the same buffers.
  if (posedInUse_ == posed_.size()) posed_.emplace_back();
  GpuMesh& posed = posed_[posedInUse_++];
  posed.Fill(*mesh, skin);
  return posed;
}

void MeshStore::EndPicture() {
  bounds_.Sweep();
  rigid_.Sweep();
  posedInUse_ = 0;
}

}  // namespace platform
