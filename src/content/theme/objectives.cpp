#include "content/theme/objectives.h"

#include <string>
#include <utility>

namespace content {

using namespace engine;

namespace {

constexpr float kRowGap = 10;
constexpr float kStarSide = 40;

Corvane::ObjectivesUi& AddObjectiveRow(SceneObject& list, int number, Place place) {
  const std::string name = "Objective" + std::to_string(number);
  const float height = place.size.y;
  const Vec2 starsSize{kStarSide * static_cast<float>(number), kStarSide};
  const Place tick{{height * 0.6F, 0}, Vec2{height * 0.72F}, Anchor::kLeft};
  const float textLeft = height * 1.2F;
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

}  // namespace

ObjectiveRows AddObjectiveRows(SceneObject& parent, Place place) {
  SceneObject& list = AddGroup(parent, "Objectives", place);
  const Vec2 rowSize{place.size.x, (place.size.y - 2 * kRowGap) / 3};
  ObjectiveRows rows;
  for (int i = 0; i < 3; ++i) {
    const float y = static_cast<float>(1 - i) * (rowSize.y + kRowGap);
    rows[i] = AddObjectiveRow(list, i + 1, {{0, y}, rowSize});
  }
  return rows;
}

SceneObject& AddStarRow(SceneObject& parent, std::string name, Place place, int count) {
  SceneObject& row = AddGroup(parent, std::move(name), place);
  const float side = place.size.y;
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(2 * i + 1 - count) * side / 2;
    AddSprite(row, "Star", {{x, 0}, Vec2{side}}, "icons/star");
  }
  return row;
}

}  // namespace content
