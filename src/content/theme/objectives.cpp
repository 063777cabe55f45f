/*
 * Lays out the objectives and their coin prizes, and hands back references to the parts that are
 * filled in later: each row's text and tick, and the prize labels, which all start without text.
 * The rows take their size from the place they are given. The prize wells then copy the rows'
 * positions and heights, so the two columns stay level if the row layout changes.
 */
#include "content/theme/objectives.h"

#include <string>
#include <utility>

namespace content {

using namespace engine;

namespace {

constexpr float kRowGap = 10;
constexpr float kStarSide = 40;

/// `count` gold stars side by side, each as high as `place` and centred in it.
SceneObject& AddStarRow(SceneObject& parent, std::string name, Place place, int count) {
  SceneObject& row = AddGroup(parent, std::move(name), place);
  const float side = place.size.y;
  for (int i = 0; i < count; ++i) {
    // Centres the stars on zero whatever the count: with a side of 40, three stand at -40, 0 and
    // 40, and two at -20 and 20.
    const float x = static_cast<float>(2 * i + 1 - count) * side / 2;
    AddSprite(row, "Star", {{x, 0}, Vec2{side}}, "icons/star");
  }
  return row;
}

Corvane::ObjectivesUi& AddObjectiveRow(SceneObject& list, int number, Place place) {
  const std::string name = "Objective" + std::to_string(number);
  const float height = place.size.y;
  const Vec2 starsSize{kStarSide * static_cast<float>(number), kStarSide};
  const Place tick{{height * 0.6f, 0}, Vec2{height * 0.72f}, Anchor::kLeft};
  const float textLeft = height * 1.2f;
  // Room for three stars is kept even in a row that shows one, so that the texts are equally wide.
  // In a row of 750 x 78 the text runs from 93.6 to 598, which is 12 units short of the longest
  // row of stars.
  const float textWidth = place.size.x - textLeft - 3 * kStarSide - 32;

  SceneObject& well = AddWell(list, name, place);
  AddStarRow(well, "Worth", {{-20 - starsSize.x / 2, 0}, starsSize, Anchor::kRight}, number);
  auto& row = well.Add<Corvane::ObjectivesUi>();
  row.completeTick = "icons/objective_done";
  row.incompleteTick = "icons/objective_open";
  row.objText = AddLabel(well, name + "Text",
                         {{textLeft + textWidth / 2, 0}, {textWidth, height}, Anchor::kLeft},
                         Text::Left(Text::Body(38)));
  AddSprite(well, "Socket", tick, row.incompleteTick);
  row.tickHolder = AddSprite(well, name + "Tick", tick, row.incompleteTick);
  return row;
}

void AddSectionCaption(SceneObject& card, Place section, const std::string& caption) {
  const Vec2 above = section.position + Vec2{0, section.size.y / 2 + 26};
  AddLabel(card, "Caption", {above, {section.size.x - 32, 40}}, Text::Left(Text::Caption()),
           caption);
}

}  // namespace

ObjectiveRows AddObjectiveRows(SceneObject& parent, Place place) {
  SceneObject& list = AddGroup(parent, "Objectives", place);
  const Vec2 rowSize{place.size.x, (place.size.y - 2 * kRowGap) / 3};
  ObjectiveRows rows;
  for (int i = 0; i < 3; ++i) {
    // From the top down: a place 254 high gives rows of 78, at 88, 0 and -88.
    const float y = static_cast<float>(1 - i) * (rowSize.y + kRowGap);
    rows[i] = AddObjectiveRow(list, i + 1, {{0, y}, rowSize});
  }
  return rows;
}

ObjectiveBoard AddObjectiveBoard(SceneObject& card, float y) {
  const Place left{{-198, y}, {750, 254}};
  const Place right{{396, y}, {354, 254}};
  AddSectionCaption(card, left, "OBJECTIVES");
  AddSectionCaption(card, right, "REWARDS");
  ObjectiveBoard board{AddObjectiveRows(card, left)};
  SceneObject& rewards = AddGroup(card, "Rewards", right);
  for (std::size_t i = 0; i < board.rewards.size(); ++i) {
    // Both groups have the same height and the same `y`, so a position taken from one stands level
    // in the other.
    const UiRect& objective = RectOf(board.objectives[i]->Object());
    const std::string name = "Reward" + std::to_string(i + 1);
    SceneObject& row =
        AddWell(rewards, name, {objective.anchoredPosition, {right.size.x, objective.size.y}});
    AddSprite(row, "Coin", {{-70, 0}, {56, 56}}, "icons/coin");
    board.rewards[i] = AddLabel(row, name + "Text", {{66, 0}, {190, 64}},
                                Text::Left(Text::Heading(44, Palette::kGold)));
  }
  return board;
}

}  // namespace content
