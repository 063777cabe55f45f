/*
 * Builds the second set's overs by copying the first set's bowlers and replacing some of their
 * easiest overs. GetDeliveryKeys then picks the bowler and lets him draw an over.
 */
#include "delivery_alt/delivery_data.h"

#include "delivery/stock_overs.h"
#include "engine/scene/run_reset.h"

namespace Corvane::P2 {
namespace {

BowlerType FastOvers() {
  BowlerType bowler = P1::FastOvers();
  bowler.difficulty0 = {
      {"0_1_41", "0_1_41", "0_1_41", "0_1_41", "0_1_41", "0_1_41"},
      {"0_1_41", "0_1_43", "0_1_41", "0_1_43", "0_1_41", "0_1_31"},
      {"0_1_51", "0_1_51", "0_1_53", "0_1_53", "0_1_55", "0_1_55"},
      {"0_1_21", "0_1_21", "0_1_23", "0_1_23", "0_1_25", "0_1_25"},
      {"0_1_33", "0_1_33", "0_1_33", "0_1_33", "0_1_33", "0_1_33"},
  };
  return bowler;
}

BowlerType OffSpinOvers() {
  BowlerType bowler = P1::OffSpinOvers();
  // Only one over is listed here, so this bowler's easiest set has no other to offer.
  bowler.difficulty0 = {Over{"4_1_17", "4_1_21", "4_1_33", "4_1_45", "4_1_57", "4_1_63"}};
  return bowler;
}

// GetDeliveryKeys hands out references through which a caller can reorder the stored overs, so
// each one is rebuilt for a new run.
const engine::RunReset kReset{[] {
  DeliveryData::fast = FastOvers();
  DeliveryData::offSpin = OffSpinOvers();
  DeliveryData::leggSpin = P1::LegSpinOvers();
}};

}  // namespace

BowlerType DeliveryData::fast = FastOvers();
BowlerType DeliveryData::offSpin = OffSpinOvers();
BowlerType DeliveryData::leggSpin = P1::LegSpinOvers();

Over& DeliveryData::GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex) {
  return P1::SelectBowler(bowlerType, fast, offSpin, leggSpin)
      .GetRandomDeiverySet(difficultyType, currentLevelIndex);
}

}  // namespace Corvane::P2
