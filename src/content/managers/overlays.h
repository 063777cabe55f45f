#pragma once

#include "engine/scene/scene_object.h"

/// What can appear over any screen, each on a canvas of its own.
namespace content {

/// The rewarded video, which covers the window and takes every pointer while it plays.
void AddAdvertScreen(engine::SceneObject& scene);

/// Above even the video. It takes no pointers.
void AddToastOverlay(engine::SceneObject& scene);

/// The debug keys, and the panel that D shows.
void AddDebugTools(engine::SceneObject& scene);

}  // namespace content
