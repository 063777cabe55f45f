/*
 * Keeps the lighting in a system of the current world, shared by its scenes.
 */
#include "engine/graphics/lighting.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

struct WorldLighting final : System {
  Lighting lighting;
};

}  // namespace

Lighting& Lighting::Current() { return World::Current().Use<WorldLighting>().lighting; }

}  // namespace engine
