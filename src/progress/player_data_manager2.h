#pragma once

#include <optional>

#include "core/singleton.h"
#include "progress/levels/level_holders.h"
#include "progress/save/player_data.h"

namespace Corvane {

/// Owns the player's progress and its file, and answers questions about the levels.
///
/// A save file that can be read is loaded, whichever launch this is: the preferences may be gone
/// while the progress is not. One that cannot be read is kept under another name. Without a usable
/// file the run starts afresh, with the starting coins.
class PlayerDataManager2 : public Singleton<PlayerDataManager2> {
 public:
  static constexpr const char* kSaveFileName = "PlayerData.dat";

  /// The start-up has loaded and saved.
  static inline bool finishedLoadingSaveData = false;

  LevelDataHolder _levelDataHolder;
  LevelRewardDataHolder _levelRewardDataHolder;
  LevelObjectiveDataHolder _levelObjectiveDataHolder;

  /// Present from this component's first frame on.
  std::optional<PlayerData> playerData;

  /// Writes the whole file before it returns. A failure keeps the old file and tells the player.
  void SaveData();

  /// Moves the save file aside now, and saves nothing more in this run, so that the next launch
  /// starts afresh. The progress of this run stays as it is until then.
  void SetSaveAside();

  /// A level index outside the list reads the nearest row.
  const LevelDef& GetLevelData(int levelIndex) const;
  LevelCompletionResouceStruct GetLevelRewardData(int levelIndex) const;
  /// Objective 1 is the most balls for two stars and 2 the most for three; any other reads the run
  /// target.
  int GetLevelObjective(int levelIndex, int objectiveIndex) const;

 private:
  void OnCreate() override { finishedLoadingSaveData = false; }
  void OnFirstFrame() override;

  void AddFirstStartData();
  void LoadData();

  bool isSaveSetAside_ = false;
};

}  // namespace Corvane
