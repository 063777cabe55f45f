#pragma once

#include "screens/menu/career_map_ui.h"

namespace content {

/// The illustrated road with its fifty level icons, filling the window. The cover is left to set.
Corvane::P2::CareerMapUi& AddCareerMap(engine::SceneObject& screen);

}  // namespace content
