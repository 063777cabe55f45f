#pragma once

#include <optional>
#include <string_view>

/// What the event bus carries, each with its payload if it has one.
enum class EventID {
  TUTORIAL_STAGE_START,  ///< the stage map
  TUTORIAL_STAGE_COMPLETED,
  TUTORIAL_BALL2_CONTACT_WITH_BAT,  ///< a BallContactPayload, or none from the joystick bat
  EVENT_ON_MOVEMENT_JOYSTICK_DOWN,
  EVENT_ON_MOVEMENT_JOYSTICK_UP,
  EVENT_ON_SHOT_JOYSTICK_DOWN,
  EVENT_ON_SHOT_JOYSTICK_UP,
  EVENT_ON_BATTING_SWIPE_STARTED,    ///< the tutorial bat's shot type
  EVENT_ON_FAKE_COLLIDER_TRIGGERED,  ///< a FakeCollisionType
  EVENT_ON_SCORE_COLLISION_TRIGGERED,
  EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER,
  EVENT_BOTH_READY_DELIVERY,
  EVENT_BALL2_INPUT_RECEIVED,     ///< the delivery key
  EVENT_BOWLER_AT_RELEASE_FRAME,  ///< the release position
  EVENT_BALL2_CONTACT_WITH_BAT,   ///< a BallContactPayload
  EVENT_BALL2_CONTACT_WITH_BODY,
  EVENT_BALL2_CONTACT_WITH_STUMP,  ///< a StumpsCollisionType
  EVENT_BALL2_AT_END_FRAME,
  EVENT_BALL3_AT_END_FRAME,
  EVENT_OUTCOME_UPDATE,  ///< an OutcomePayload
  EVENT_END_OF_DELIVERY,
  EVENT_ON_FIELDER_CATCHED_BALL,
  EVENT_ON_PLAY_FIELDERS_CELEBRATION,
  EVENT_ON_KEEPER_COLLECTED_THE_BALL,
  EVENT_ON_LEFT_BUTTON_TAP,
  EVENT_ON_RIGHT_BUTTON_TAP,
  EVENT_ON_CONTACT_ZONE,  ///< the contact zone
  EVENT_INNINGS_START,
  EVENT_WICKET_LOST,  ///< 1 when player 1 is out, 0 for his partner
  EVENT_END_OF_OVER,
  EVENT_END_OF_INNINGS,
  EVENT_ANNOUNCE_GAME_OVER,  ///< a GameResult
  EVENT_SOUND_END,           ///< the AudioItem
  EVENT_AD_EXTRA_LIFE_REWARDED,
  EVENT_AD_SAVE_WICKET_REWARDED,
  GAME_MINIMISED,
  GAME_MAXIMISED,  ///< seconds spent paused since launch, a double
  EVENT_COUNT,
};

/// The event as it is spelt above.
std::string_view EventName(EventID event);
std::optional<EventID> EventNamed(std::string_view name);
