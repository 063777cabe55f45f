/*
 * Pins down the delivery tables: which keys have a flight, how fast each type is, where the ball
 * bounces and is met, and which keys the stock overs use. A key reads type, variant, then line and
 * length as two digits, and the tables are looked up by that text. Expected values are written out
 * in full, so a change to the rules that build the tables shows up here.
 */
#include "delivery/delivery_data.h"

#include <gmock/gmock.h>

#include <set>

#include "delivery/delivery_points.h"
#include "delivery/stock_overs.h"

namespace Corvane::P1 {
namespace {

using engine::Vec3;
using testing::ElementsAre;

TEST(DeliveryData, KeysFindTheirFlights) {
  const auto& flights = DeliveryData::deliveryKeyToAnimIndexDictionary;
  EXPECT_EQ(flights.size(), 696u);
  EXPECT_FALSE(flights.contains("0_2_17"));
  // The rows fit type * 48 + (line - 1) * 4 + a place for the last digit, where 7 is 0, 3 is 2 and
  // 5 is 3. So 9_1_55 is 432 + 16 + 3 = 451.
  const std::pair<const char*, int> slots[] = {{"0_1_17", 0},    {"0_1_15", 3},
                                               {"0_1_27", 4},    {"9_1_55", 451},
                                               {"13_1_43", 638}, {"28_1_65", 1367}};
  for (const auto& [key, slot] : slots) EXPECT_EQ(flights.at(key), slot) << key;
}

TEST(DeliveryData, SpeedFollowsTheType) {
  // From type -1 to type 29.
  const std::string expected = "mmmmsssmmmsssmmmmmmssssssfffffm";
  std::string classes;
  // The speed class serves as an index into "smf", so the test depends on the numeric order of its
  // enumerators.
  for (int type = -1; type <= 29; ++type) classes += "smf"[static_cast<int>(SpeedClassOf(type))];
  EXPECT_EQ(classes, expected);
}

TEST(DeliveryData, PointsAreExact) {
  struct Row {
    const char* key;
    Vec3 bounce;
    Vec3 contact;
  };
  const Row rows[] = {
      {"0_1_17", {0.95f, 0, -0.6f}, {0.92f, 0.27f, 0.14f}},
      {"0_1_65", {0.15f, 0, 6.9f}, {-0.2f, 1.36f, 0.66f}},
      {"11_1_17", {0.95f, 0, -0.3f}, {0.92f, 0.27f, 0.14f}},
      {"10_1_37", {0.45f, 0, 0}, {0.41f, 0.27f, 0.68f}},
      {"3_1_57", {-0.05f, 0, 0.3f}, {0, 0.27f, 0.89f}},
      {"20_1_15", {1.35f, 0, 6.6f}, {0.92f, 1.36f, -0.03f}},
      {"11_1_33", {0.25f, 0, 3.9f}, {0.41f, 0.82f, 0.82f}},
      {"11_2_33", {-0.05f, 0, 3.9f}, {0.41f, 0.82f, 0.82f}},
      {"21_2_65", {-0.75f, 0, 6.9f}, {-0.2f, 1.36f, 0.66f}},
  };
  for (const Row& row : rows) {
    // Compared without tolerance, so even reordering the arithmetic behind a point can fail a row.
    EXPECT_EQ(DeliveryData::deliveryKeyToBounceIndicatorDict.at(row.key), row.bounce) << row.key;
    EXPECT_EQ(DeliveryData::deliveryToCpDictionary.at(row.key), row.contact) << row.key;
  }
}

TEST(DeliveryData, TypesAndVariantsDifferAsOftenAsTheyShould) {
  std::array<std::vector<float>, kDeliveryTypeCount> pitchMaps;
  int movedAcross = 0;
  int moved = 0;
  for (const DeliveryKey& key : AllDeliveryKeys()) {
    if (key.variant != 1) continue;
    const Vec3 first = BouncePointOf(key);
    const Vec3 second = BouncePointOf({key.type, 2, key.line, key.lengthRank});
    pitchMaps[key.type].insert(pitchMaps[key.type].end(), {first.x, first.z});
    movedAcross += first.x != second.x;
    // Counts a difference on any axis, so the gap between 578 and 574 means that four keys move
    // without changing x.
    moved += first != second;
  }
  EXPECT_EQ(std::set(pitchMaps.begin(), pitchMaps.end()).size(), 18u);
  EXPECT_EQ(movedAcross, 574);
  EXPECT_EQ(moved, 578);
}

TEST(DeliveryData, MarkerGridsRunAlongThePitchFirst) {
  ASSERT_EQ(DeliveryData::bI_6_12_Data.size(), 108u);
  // Index 17 ends the first run of 18 points along z and index 18 starts the next at a new x. Six
  // such runs make 108.
  EXPECT_EQ(DeliveryData::bI_6_12_Data[17], Vec3(0.8f, 0, 6.4f));
  EXPECT_EQ(DeliveryData::bI_6_12_Data[18], Vec3(0.4f, 0, -0.4f));
  ASSERT_EQ(DeliveryData::bI_3_4_Data.size(), 18u);
  EXPECT_EQ(DeliveryData::bI_3_4_Data[8], Vec3(-0.4f, 0, 2.8f));
  ASSERT_EQ(DeliveryData::bI_2_2_Data.size(), 6u);
  EXPECT_EQ(DeliveryData::bI_2_2_Data[3], Vec3(-1.2f, 0, 1.6f));
}

TEST(DeliveryData, EveryOverCanBeFlown) {
  const auto countOvers = [](BowlerType bowler) {
    std::vector<std::size_t> counts;
    for (int difficulty = 0; difficulty <= 5; ++difficulty) {
      counts.push_back(bowler.GetDifficultyList(difficulty).size());
      for (const Over& over : bowler.GetDifficultyList(difficulty)) {
        for (const std::string& key : over) {
          // An EXPECT is needed here, since a failing ASSERT returns nothing and this lambda must
          // return its counts.
          EXPECT_TRUE(DeliveryData::deliveryKeyToAnimIndexDictionary.contains(key)) << key;
        }
      }
    }
    return counts;
  };
  // One count for each difficulty from 0 to 5, so adding or removing an over means changing these
  // numbers.
  EXPECT_THAT(countOvers(FastOvers()), ElementsAre(5, 12, 4, 11, 13, 6));
  EXPECT_THAT(countOvers(OffSpinOvers()), ElementsAre(1, 10, 7, 6, 4, 7));
  EXPECT_THAT(countOvers(LegSpinOvers()), ElementsAre(1, 10, 8, 7, 4, 5));
}

}  // namespace
}  // namespace Corvane::P1
