/*
 * Turns the JSON texts of the level list and the reward list into vectors of rows, or throws. Both
 * pass through one table reader, which pairs the bare cells of a row with the column names and
 * hands the resulting object to a row function for conversion and range checks. The number in each
 * row must be its position plus one, so index i holds level i + 1. Errors raised on the way leave
 * as one `std::runtime_error` that names the list and the level.
 */
#include "progress/levels/level_holders.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "core/corvane_config.h"
#include "progress/global_variables.h"
#include "progress/json_fields.h"

namespace Corvane {
namespace {

constexpr std::string_view kCategoryNames[] = {"ODI", "T20", "TEST"};

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

/// Both lists are tables: "columns" names the cells of each of the "rows".
template <class Row>
std::vector<Row> ParseTable(std::string_view listName, std::string_view text,
                            Row (*readRow)(const Json&)) {
  // Declared outside the try block because the handler counts the rows finished so far: a failure
  // after 4 good rows is reported as level 5.
  std::vector<Row> rows;
  try {
    const Json table = Json::parse(text);
    const Json& columns = table.at("columns");
    for (const Json& cells : table.at("rows")) {
      // Cells are matched to names by position alone, so a row of another length would leave names
      // without cells or cells without names.
      Require(cells.size() == columns.size(), "the row does not have one cell for each column");
      Json named;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        named[columns.at(i).get<std::string>()] = cells.at(i);
      }
      Row row = readRow(named);
      // The new row is not in `rows` yet, so the first must carry number 1 and the next 2. A gap,
      // a repeat or a swap fails here.
      Require(row.levelNumber == std::ssize(rows) + 1, "the levels are out of order");
      rows.push_back(std::move(row));
    }
    // Still inside the try block, so a list that stops after 10 rows is reported as level 11.
    Require(std::ssize(rows) == GlobalVariables::TotalLevelsInGame,
            "the list does not have one row for each level");
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("{}, level {}: {}", listName, rows.size() + 1, error.what()));
  }
  return rows;
}

LevelDef ReadLevel(const Json& row) {
  LevelDef level{
      .levelNumber = AsInt(row.at("levelNumber")),
      .matchCategory = AsEnum<MatchCategory>(row.at("matchCategory"), kCategoryNames),
      .star1_matchObjectiveValue = AsInt(row.at("target")),
      .matchName = row.at("matchName"),
      .playerTeamKey = row.at("playerTeamKey"),
      .opponentTeamKey = row.at("opponentTeamKey"),
      .maxOvers = AsInt(row.at("maxOvers")),
      .oversComplete = AsInt(row.at("oversComplete")),
      .ballsComplete = AsInt(row.at("ballsComplete")),
      .currentScore = AsInt(row.at("currentScore")),
      .maxWickets = AsInt(row.at("maxWickets")),
      .wicketsLost = AsInt(row.at("wicketsLost")),
  };
  // The limit itself is excluded: with a target of 50, a score of 49 passes and 50 fails. A limit
  // of 0 rejects every value, so the target, the wickets and the overs must each be at least 1.
  const auto within = [](int value, int limit) { return value >= 0 && value < limit; };
  Require(within(level.currentScore, level.star1_matchObjectiveValue), "no runs are left to get");
  Require(within(level.wicketsLost, level.maxWickets), "no wickets are left");
  Require(within(level.oversComplete, level.maxOvers), "no overs are left");
  Require(within(level.ballsComplete, CorvaneConfig::MAX_BALLS_PER_OVER),
          "the balls already bowled are not part of one over");
  return level;
}

LevelCompletionResouceStruct ReadReward(const Json& row) {
  const LevelCompletionResouceStruct reward{
      .levelNumber = AsInt(row.at("levelNumber")),
      .tokens_1_Star = AsInt(row.at("tokens_1_Star")),
      .tokens_2_Star = AsInt(row.at("tokens_2_Star")),
      .tokens_3_Star = AsInt(row.at("tokens_3_Star")),
      .energy = AsInt(row.at("energy")),
  };
  // The leading 0 makes the order check reject negative amounts too: -5, 10, 20 fails, while 10,
  // 10, 20 passes because equal neighbours count as sorted.
  const int ladder[] = {0, reward.tokens_1_Star, reward.tokens_2_Star, reward.tokens_3_Star};
  Require(std::ranges::is_sorted(ladder), "more stars pay fewer coins");
  return reward;
}

}  // namespace

LevelDataHolder LevelDataHolder::Parse(std::string_view json) {
  return {ParseTable("Level list", json, ReadLevel)};
}

LevelRewardDataHolder LevelRewardDataHolder::Parse(std::string_view json) {
  return {ParseTable("Reward list", json, ReadReward)};
}

}  // namespace Corvane
