/*
 * Follows each ball through four stages as its events are published. Notice only records the first
 * event that breaks the order and the longest chase; Check throws later, when it is called.
 */
#include "soak/delivery_audit.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace soak {

void DeliveryAudit::Notice(EventID event, double now) {
  const auto advance = [&](bool isInTurn, Stage next) {
    // The stage moves on even after a fault, while outOfTurn_ keeps the first one: a second
    // contact in one ball is still what Check names, whatever follows it.
    if (!isInTurn && !outOfTurn_) outOfTurn_ = event;
    stage_ = next;
  };
  switch (event) {
    case EventID::EVENT_BOTH_READY_DELIVERY:
      return advance(stage_ == Stage::Between, Stage::Bowled);
    case EventID::EVENT_BALL2_CONTACT_WITH_BAT:
      contactTime_ = now;
      return advance(stage_ == Stage::Bowled, Stage::Hit);
    case EventID::EVENT_OUTCOME_UPDATE:
      if (stage_ == Stage::Hit) longestChase_ = std::max(longestChase_, now - contactTime_);
      return advance(stage_ == Stage::Bowled || stage_ == Stage::Hit, Stage::Decided);
    case EventID::EVENT_END_OF_DELIVERY:
      ++deliveries_;
      return advance(stage_ == Stage::Decided, Stage::Between);
    default:
      return;
  }
}

void DeliveryAudit::Check() const {
  if (outOfTurn_) {
    throw std::runtime_error(fmt::format("{} came out of turn", EventName(*outOfTurn_)));
  }
  if (longestChase_ > kLongestChaseSeconds) {
    throw std::runtime_error(fmt::format("a hit ball was undecided for {:.1f} s", longestChase_));
  }
}

}  // namespace soak
