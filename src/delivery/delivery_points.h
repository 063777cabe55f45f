#pragma once

#include "delivery/delivery_key.h"
#include "engine/math/vector.h"

namespace Corvane {

/// Where a delivery pitches, in the world. The fullest length pitches behind its contact point.
engine::Vec3 BouncePointOf(const DeliveryKey& key);

/// Where a delivery passes the batsman, in the world. Only the line and the length matter.
engine::Vec3 ContactPointOf(const DeliveryKey& key);

/// The point in metres, each coordinate being the float nearest to its decimal.
engine::Vec3 FromCentimetres(int x, int y, int z);

}  // namespace Corvane
