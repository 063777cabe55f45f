#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "delivery/bowler_type.h"

namespace Corvane {

/// Chooses each over and announces its deliveries one by one.
class DifficultyManager : public Singleton<DifficultyManager> {
 public:
  enum BowlerClass { Fast, OffSpin, LegSpin };

  /// The `BowlerClass` of the over in hand. It names the next over's as soon as one has ended.
  static inline int bowlerType = Fast;

  /// Balls already bowled in this over, 0 to 5.
  std::function<int()> ballsCompletedInOver;

  DifficultyManager();

  /// The key's first field: 24 for "24_1_35".
  static int GetDeliveryType(const std::string& deliveryKey);
  /// The key split at every underscore, with empty fields kept.
  static std::vector<std::string> GetStringArray(const std::string& deliveryKey);

  /// Draws a difficulty, 0 to 6, from the band of a level's index.
  static int GetDifficultyType(int levelNumber);

  /// Chooses the bowler, and then his over.
  void SetNextBowler();
  /// Publishes the key of the ball that is due.
  void BroadcastNextDeliveryKey();

 private:
  void Callback_Both_Ready_Delivery();
  static void SetBowlerType();
  void SetCurrentOverDeliveryKeys();

  Over defaultOver_{"0_1_25", "0_1_25", "0_1_23", "0_1_53", "0_1_53", "0_1_53"};
  /// Once an over has been chosen, the one that `P1::DeliveryData` stores.
  Over* deliveryKeys = &defaultOver_;
};

}  // namespace Corvane
