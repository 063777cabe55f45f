#pragma once

#include "core/singleton.h"

/// Counts the matches of this installation, in the preferences.
class UserProperties : public Singleton<UserProperties> {
 public:
  int pTotalMatchesWon() const { return totalMatchesWon; }
  /// Every match that was not won.
  int pTotalMatchesLost() const { return totalMatchesLost; }
  int GetTotalMatchesPlayed() const { return totalMatchesWon + totalMatchesLost; }

  /// Counts one completed match and saves.
  void UpdateMatchCount(bool won);
  /// Loads both counters.
  void InitUserProperties();

 private:
  void OnFirstFrame() override { InitUserProperties(); }

  int totalMatchesWon = 0;
  int totalMatchesLost = 0;
};
