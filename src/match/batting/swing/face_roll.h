#pragma once

#include "match/batting/swing/shot_type.h"

namespace Corvane {

// How the swipe turns the blade. Each takes the swipe's side and its angle from straight up, 0 to
// 180 degrees, and gives the blade's roll in degrees. At -90 the face is square to the swing.
float GetZAnlgeForPullShots(SwipeSide side, float swipeAngle);
float GetZAnlgeForCutShots(SwipeSide side, float swipeAngle);
float GetZAnlgeForDrivesShots(SwipeSide side, float swipeAngle);

}  // namespace Corvane
