/*
 * Translates between events and their names through one table, in which a name's position is the
 * numeric value of its event.
 */
#include "core/event_id.h"

#include <algorithm>
#include <array>

namespace {

// The order must match EventID exactly. A new event needs its name at the same position here, or
// the names after it shift to the wrong events.
constexpr auto kNames = std::to_array<std::string_view>({
    "TUTORIAL_STAGE_START",
    "TUTORIAL_STAGE_COMPLETED",
    "TUTORIAL_BALL2_CONTACT_WITH_BAT",
    "EVENT_ON_MOVEMENT_JOYSTICK_DOWN",
    "EVENT_ON_MOVEMENT_JOYSTICK_UP",
    "EVENT_ON_SHOT_JOYSTICK_DOWN",
    "EVENT_ON_SHOT_JOYSTICK_UP",
    "EVENT_ON_BATTING_SWIPE_STARTED",
    "EVENT_ON_FAKE_COLLIDER_TRIGGERED",
    "EVENT_ON_SCORE_COLLISION_TRIGGERED",
    "EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER",
    "EVENT_BOTH_READY_DELIVERY",
    "EVENT_BALL2_INPUT_RECEIVED",
    "EVENT_BOWLER_AT_RELEASE_FRAME",
    "EVENT_BALL2_CONTACT_WITH_BAT",
    "EVENT_BALL2_CONTACT_WITH_BODY",
    "EVENT_BALL2_CONTACT_WITH_STUMP",
    "EVENT_BALL2_AT_END_FRAME",
    "EVENT_BALL3_AT_END_FRAME",
    "EVENT_OUTCOME_UPDATE",
    "EVENT_END_OF_DELIVERY",
    "EVENT_ON_FIELDER_CATCHED_BALL",
    "EVENT_ON_PLAY_FIELDERS_CELEBRATION",
    "EVENT_ON_KEEPER_COLLECTED_THE_BALL",
    "EVENT_ON_LEFT_BUTTON_TAP",
    "EVENT_ON_RIGHT_BUTTON_TAP",
    "EVENT_ON_CONTACT_ZONE",
    "EVENT_INNINGS_START",
    "EVENT_WICKET_LOST",
    "EVENT_END_OF_OVER",
    "EVENT_END_OF_INNINGS",
    "EVENT_ANNOUNCE_GAME_OVER",
    "EVENT_SOUND_END",
    "EVENT_AD_EXTRA_LIFE_REWARDED",
    "EVENT_AD_SAVE_WICKET_REWARDED",
    "GAME_MINIMISED",
    "GAME_MAXIMISED",
});
// EVENT_COUNT stands last and so equals the number of events. This catches a missing or surplus
// name, but not two that are swapped.
static_assert(kNames.size() == static_cast<std::size_t>(EventID::EVENT_COUNT));

}  // namespace

// For EVENT_COUNT, or a value beyond it, at() throws std::out_of_range.
std::string_view EventName(EventID event) { return kNames.at(static_cast<std::size_t>(event)); }

std::optional<EventID> EventNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  // The fourth name lies 3 places from the start, which is the value of
  // EVENT_ON_MOVEMENT_JOYSTICK_DOWN.
  return static_cast<EventID>(found - kNames.begin());
}
