/*
 * Turns the current world's frame count into seconds of game time.
 */
#include "engine/time/game_time.h"

#include "engine/scene/world.h"

namespace engine {

double GameTime() { return static_cast<double>(World::Current().FrameCount()) / kFramesPerSecond; }

}  // namespace engine
