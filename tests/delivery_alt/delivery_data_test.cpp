/*
 * Checks the second set of delivery data: its own easy overs, its range checks and its
 * independence from the first set.
 */
#include "delivery_alt/delivery_data.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using testing::ElementsAre;
using SecondDeliveryData = WorldTest;

TEST_F(SecondDeliveryData, HasEasyOversOfItsOwn) {
  EXPECT_THAT(DeliveryData::GetDeliveryKeys(0, 0, 2),
              ElementsAre("0_1_51", "0_1_51", "0_1_53", "0_1_53", "0_1_55", "0_1_55"));
  EXPECT_THAT(DeliveryData::GetDeliveryKeys(1, 0, 0),
              ElementsAre("4_1_17", "4_1_21", "4_1_33", "4_1_45", "4_1_57", "4_1_63"));
  EXPECT_THROW(DeliveryData::GetDeliveryKeys(1, 0, 3), std::out_of_range);
  EXPECT_THROW(DeliveryData::GetDeliveryKeys(0, 0, -1), std::out_of_range);
}

TEST_F(SecondDeliveryData, SharesNoOverWithTheFirstSet) {
  // The numbers 7 and 9 fall back to the leg spinner's fifth difficulty. The over comes by
  // reference, so the swap below changes the stored data.
  Over& over = DeliveryData::GetDeliveryKeys(7, 9, 0);
  EXPECT_EQ(over, P1::DeliveryData::leggSpin.difficulty5[0]);
  std::swap(over[0], over[1]);
  EXPECT_NE(DeliveryData::leggSpin.difficulty5[0], P1::DeliveryData::leggSpin.difficulty5[0]);
}

}  // namespace
}  // namespace Corvane::P2
