#pragma once

#include <memory>

#include "core/generic_anim_holder.h"
#include "delivery/delivery_key.h"
#include "engine/animation/animator.h"

namespace content {

/// The object that a flight moves. Its parent stands at `kReleasePoint`, unturned.
inline constexpr const char* kFlightTarget = "Flight";

/// The flight of one delivery, from the bowler's hand to well beyond the keeper. It touches the
/// ground at the key's bounce point and is at its contact point in the contact frame.
engine::SharedClip MakeFlight(const Corvane::DeliveryKey& key);

/// Every flight, in its `DeliveryKey::FlightIndex`. Each is made when it is first bowled.
std::shared_ptr<const Corvane::GenericAnimHolder> FlightBank();

/// Waits, and plays whichever flight is in the bowled ball's slot when its trigger is fired.
engine::SharedStateMachine FlightMachine();

}  // namespace content
