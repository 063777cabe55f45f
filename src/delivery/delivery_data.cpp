/*
 * Builds the lookup tables for what can be bowled, and holds the overs of the three bowlers. The
 * tables are derived once from the full list of keys and stay constant. The overs can be changed
 * through the references given out, so they are rebuilt for a new run.
 */
#include "delivery/delivery_data.h"

#include "delivery/delivery_points.h"
#include "delivery/stock_overs.h"
#include "engine/scene/run_reset.h"

namespace Corvane::P1 {
namespace {

using engine::Vec3;

// Holds 29 * 6 * 4 = 696 keys; looking up a variant 2 key with `at` throws.
DeliveryTable<int> FlightIndices() {
  DeliveryTable<int> table;
  for (const DeliveryKey& key : AllDeliveryKeys()) {
    if (key.variant == 1) table.emplace(key.Text(), key.FlightIndex());
  }
  return table;
}

DeliveryTable<Vec3> Tabulate(Vec3 (*pointOf)(const DeliveryKey&)) {
  DeliveryTable<Vec3> table;
  for (const DeliveryKey& key : AllDeliveryKeys()) table.emplace(key.Text(), pointOf(key));
  return table;
}

/// All three grids end at x -1.2 and z 6.4. The arguments are centimetres.
std::vector<Vec3> MarkerGrid(int firstX, int stepX, int firstZ, int stepZ) {
  std::vector<Vec3> points;
  // Whole centimetres make the steps land exactly on the last row and column, which repeated float
  // additions might miss. The fine grid has 6 x values and 18 z values, 108 points; the others
  // have 18 and 6.
  for (int x = firstX; x >= -120; x -= stepX) {
    for (int z = firstZ; z <= 640; z += stepZ) points.push_back(FromCentimetres(x, 0, z));
  }
  return points;
}

// Without this, overs shuffled in one run would carry over into the next.
const engine::RunReset kReset{[] {
  DeliveryData::fast = FastOvers();
  DeliveryData::offSpin = OffSpinOvers();
  DeliveryData::leggSpin = LegSpinOvers();
}};

}  // namespace

// These three are filled during static initialization. Their builders read constexpr tables, so
// they do not depend on the order in which source files are initialized.
const DeliveryTable<int> DeliveryData::deliveryKeyToAnimIndexDictionary = FlightIndices();
const DeliveryTable<Vec3> DeliveryData::deliveryKeyToBounceIndicatorDict = Tabulate(BouncePointOf);
const DeliveryTable<Vec3> DeliveryData::deliveryToCpDictionary = Tabulate(ContactPointOf);

const std::vector<Vec3> DeliveryData::bI_6_12_Data = MarkerGrid(80, 40, -40, 40);
const std::vector<Vec3> DeliveryData::bI_3_4_Data = MarkerGrid(40, 80, 40, 120);
const std::vector<Vec3> DeliveryData::bI_2_2_Data = MarkerGrid(0, 120, 160, 240);

BowlerType DeliveryData::fast = FastOvers();
BowlerType DeliveryData::offSpin = OffSpinOvers();
BowlerType DeliveryData::leggSpin = LegSpinOvers();

Over& DeliveryData::GetDeliveryKeys(int bowlerType, int difficultyType, int currentLevelIndex) {
  return SelectBowler(bowlerType, fast, offSpin, leggSpin)
      .GetRandomDeiverySet(difficultyType, currentLevelIndex);
}

}  // namespace Corvane::P1
