#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "delivery/bowler_type.h"
#include "engine/math/vector.h"

namespace Corvane {

/// A value for each delivery key. `at` throws for a key that the table does not hold.
template <class Value>
using DeliveryTable = std::unordered_map<std::string, Value>;

namespace P1 {

/// Everything that can be bowled. Points are in the world of the match.
struct DeliveryData {
  /// The slot of each variant-1 key in the bank of flights.
  static const DeliveryTable<int> deliveryKeyToAnimIndexDictionary;
  /// Where each key of either variant pitches, and where it passes the batsman.
  static const DeliveryTable<engine::Vec3> deliveryKeyToBounceIndicatorDict;
  static const DeliveryTable<engine::Vec3> deliveryToCpDictionary;

  /// Three grids of marker positions on the pitch, from fine to coarse, off side first.
  static const std::vector<engine::Vec3> bI_6_12_Data;
  static const std::vector<engine::Vec3> bI_3_4_Data;
  static const std::vector<engine::Vec3> bI_2_2_Data;

  /// Shuffling an over changes it here, until the next launch.
  static BowlerType fast;
  static BowlerType offSpin;
  static BowlerType leggSpin;

  /// An over of the bowler with this `DifficultyManager::BowlerClass` code.
  static Over& GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex);
};

}  // namespace P1
}  // namespace Corvane
