#pragma once

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "play/play_test.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"

/// The game, from its home screen.
class MenuTest : public PlayTest {
 protected:
  /// Launches, and waits until the map has come to rest.
  void OpenMap() { Launch().Wait(1); }

  /// The same, on a career with these stars from level 1 on.
  void OpenMapWithStars(const std::vector<int>& stars) {
    OpenMap();
    Corvane::PlayerDataManager2& data = *Corvane::PlayerDataManager2::Instance();
    for (std::size_t i = 0; i < stars.size(); ++i) {
      data.playerData->levelStats[i].UpdateObjectiveStatus(stars[i]);
    }
    data.SaveData();
    OpenMap();
  }

  /// Clicks, and lets whatever opens settle.
  void Tap(std::string_view name) {
    game->Click(name);
    game->Wait(0.3);
  }

  /// One finger on each, down in one frame and up in the next.
  void TapTogether(std::initializer_list<std::string_view> names) {
    int fingers = 0;
    for (const auto name : names) game->Down(fingers++, game->MiddleOf(name));
    game->Step();
    for (int finger = 0; finger < fingers; ++finger) game->Up(finger);
    game->Step();
  }

  bool Shows(std::string_view name) const { return game->FindUi(name).has_value(); }
  std::string TextOf(std::string_view name) const { return game->FindUi(name).value().text; }

  static Corvane::LivesTimer& Energy() { return *Corvane::LivesTimer::Instance(); }

  /// The names of the analytics events recorded since the last call.
  std::vector<std::string> TakeEvents() {
    std::ifstream file(dataFolder.Path() / "analytics-events.jsonl");
    std::vector<std::string> names;
    std::size_t count = 0;
    for (std::string line; std::getline(file, line);) {
      if (count++ >= eventsTaken_) names.push_back(nlohmann::json::parse(line).at("event"));
    }
    eventsTaken_ = count;
    return names;
  }

 private:
  std::size_t eventsTaken_ = 0;
};
