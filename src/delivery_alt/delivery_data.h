#pragma once

#include "delivery/delivery_data.h"

namespace Corvane::P2 {

using BowlerType = P1::BowlerType;

/// The second set of deliveries. It flies and pitches like the first, and has overs of its own: the
/// same but for the easiest ones of the fast bowler and the off-spinner.
struct DeliveryData {
  static constexpr const DeliveryTable<int>& deliveryKeyToAnimIndexDictionary =
      P1::DeliveryData::deliveryKeyToAnimIndexDictionary;
  static constexpr const DeliveryTable<engine::Vec3>& deliveryKeyToBounceIndicatorDict =
      P1::DeliveryData::deliveryKeyToBounceIndicatorDict;

  static BowlerType fast;
  static BowlerType offSpin;
  static BowlerType leggSpin;

  /// As `P1::DeliveryData::GetDeliveryKeys`, from these overs.
  static Over& GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex);
};

}  // namespace Corvane::P2
