/*
 * Gives the shared ball the second set's tables, and shows or hides its parent object along with
 * it.
 */
#include "delivery_alt/ball2_controller.h"

#include "delivery_alt/delivery_data.h"

namespace Corvane::P2 {

Ball2Controller::Ball2Controller()
    : BowledBall(DeliveryData::deliveryKeyToAnimIndexDictionary,
                 DeliveryData::deliveryKeyToBounceIndicatorDict) {}

void Ball2Controller::ToggleBall2(bool flag) {
  BowledBall::ToggleBall2(flag);
  ball2Parent->SetShown(flag);
}

}  // namespace Corvane::P2
