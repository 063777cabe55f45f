/*
 * Picks a bowler and an over when an innings starts and after each over, then sends out one
 * delivery key each time both sides are ready. SetNextBowler leaves its choice in bowlerType and
 * deliveryKeys, which BroadcastNextDeliveryKey reads half a second after the ready event. Levels
 * up to the last one with fixed overs get the fast bowler and an unshuffled over.
 */
#include "delivery/difficulty_manager.h"

#include <algorithm>

#include "core/corvane_utils.h"
#include "delivery/delivery_data.h"
#include "progress/global_variables.h"

namespace Corvane {
namespace {

constexpr float kKeyDelaySeconds = 0.5f;
constexpr int kBowlerClassCount = 3;

struct DifficultyBand {
  int firstLevelIndex;
  std::array<int, 3> difficulties;
};

/// From the top, so that the first band that a level reaches is its own.
constexpr DifficultyBand DifficultySets[] = {
    {41, {4, 5, 6}}, {31, {3, 3, 4}}, {21, {2, 2, 3}},
    {10, {1, 1, 2}}, {5, {1, 1, 1}},  {0, {0, 0, 0}},
};

bool LevelDrawsItsOvers() {
  return GlobalVariables::CurrentSelectedLevelIndex > kLastLevelIndexWithFixedOvers;
}

// bowlerType is static and outlives any one manager, so a new run has to put it back.
const engine::RunReset kReset{[] { DifficultyManager::bowlerType = DifficultyManager::Fast; }};

}  // namespace

DifficultyManager::DifficultyManager() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &DifficultyManager::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_INNINGS_START, &DifficultyManager::SetNextBowler);
  Listen(EventID::EVENT_END_OF_OVER, &DifficultyManager::SetNextBowler);
}

int DifficultyManager::GetDeliveryType(const std::string& deliveryKey) {
  return std::stoi(GetStringArray(deliveryKey).front());
}

// The list starts with one empty field, so back() is valid at once and even an empty key yields
// one field. "24_1_35" gives "24", "1" and "35".
std::vector<std::string> DifficultyManager::GetStringArray(const std::string& deliveryKey) {
  std::vector<std::string> fields(1);
  for (const char letter : deliveryKey) {
    if (letter == '_') {
      fields.emplace_back();
    } else {
      fields.back() += letter;
    }
  }
  return fields;
}

// Clamping to 0 guarantees a match in the last band, so the search result can be dereferenced.
// Level 25 passes over 41 and 31 and stops at 21, whose entries are 2, 2 and 3; a repeated entry
// fills more of the slots drawn from.
int DifficultyManager::GetDifficultyType(int levelNumber) {
  const auto& band = *std::ranges::find_if(DifficultySets, [&](const DifficultyBand& candidate) {
    return std::max(levelNumber, 0) >= candidate.firstLevelIndex;
  });
  return band.difficulties[engine::Random::Integer(0, std::ssize(band.difficulties))];
}

// The bowler must come first, because the choice of over reads bowlerType.
void DifficultyManager::SetNextBowler() {
  SetBowlerType();
  SetCurrentOverDeliveryKeys();
}

void DifficultyManager::SetBowlerType() {
  bowlerType = LevelDrawsItsOvers() ? engine::Random::Integer(0, kBowlerClassCount) : int{Fast};
}

void DifficultyManager::SetCurrentOverDeliveryKeys() {
  const int level = GlobalVariables::CurrentSelectedLevelIndex;
  deliveryKeys = &P1::DeliveryData::GetDeliveryKeys(bowlerType, GetDifficultyType(level), level);
  // This shuffles the stored over itself, not a copy, so the new order is still there when the
  // same over is chosen again.
  if (LevelDrawsItsOvers()) CorvaneUtils::ShuffleArray(*deliveryKeys);
}

void DifficultyManager::Callback_Both_Ready_Delivery() {
  StartRoutine(
      CorvaneUtils::DelayedCallback(kKeyDelaySeconds, [this] { BroadcastNextDeliveryKey(); }));
}

// The ball count is asked for now, not when the delay began, so ballsCompletedInOver must be set
// by then. An index past the end of the over makes at() throw.
void DifficultyManager::BroadcastNextDeliveryKey() {
  OvroEventHandler::TriggerEvent(EventID::EVENT_BALL2_INPUT_RECEIVED,
                                 deliveryKeys->at(ballsCompletedInOver()));
}

}  // namespace Corvane
