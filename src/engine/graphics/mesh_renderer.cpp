/*
 * Keeps a renderer in the active set while it is enabled, for CollectScene to find.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/active_set.h"

namespace engine {

void MeshRenderer::BeforeEnable() { ActiveSet<MeshRenderer>::Enter(*this); }

void MeshRenderer::AfterDisable() { ActiveSet<MeshRenderer>::Leave(*this); }

}  // namespace engine
