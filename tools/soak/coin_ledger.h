#pragma once

#include <array>

#include "core/corvane_config.h"
#include "playtest/driver.h"
#include "progress/global_variables.h"

namespace soak {

/// A second set of books for one data folder. It works out what the player should hold from what
/// happens on the bus and on the screen, and asks the store only to compare.
class CoinLedger {
 public:
  /// Takes each publication.
  void Notice(EventID event, const Payload& payload);
  /// The game has quit, and with it any offer to pay for a wicket.
  void Forget();
  /// Books what the last frames show. Throws std::runtime_error if the store then differs.
  void Check(const playtest::Driver& driver);

  int Credits() const { return credits_; }
  int Debits() const { return debits_; }

 private:
  void BookPaidSave(const playtest::Driver& driver);
  void BookPrize();

  int credits_ = 0;
  int debits_ = 0;
  /// A win pays for the best stars that the level has ever had.
  std::array<int, Corvane::GlobalVariables::TotalLevelsInGame> bestStars_{};

  int paidSaves_ = 0;
  bool mayPayForWicket_ = false;
  bool hasJustWon_ = false;
};

}  // namespace soak
