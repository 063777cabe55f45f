/*
 * Builds buttons and switches out of boxes, labels and sprites, then adds the Button or Toggle
 * component that carries the handler. A button is a darker side with a face over it, and its
 * content hangs on the face. The child names matter, because LabelOf finds the text again by its
 * path.
 */
#include "content/theme/controls.h"

#include <algorithm>
#include <utility>

namespace content {

using namespace engine;

namespace {

/// How much of a button's side shows under its face.
constexpr float kDepth = 10;
constexpr float kCornerRadius = 32;
/// The average width of a heavy letter, in ems.
constexpr float kLetterWidth = 0.68f;

/// Returns the face, on which the button's content goes.
SceneObject& AddRaisedFace(SceneObject& button, Vec2 size, Colour colour, float radius) {
  // Face and side are both 10 shorter than the button and shifted 5 up and 5 down, so together
  // they fill its height. At 124 each is 114 tall, and 10 of the side shows below.
  const Vec2 faceSize{size.x, size.y - kDepth};
  AddBox(button, "Side", {{0, -kDepth / 2}, faceSize}, Flat(colour.Shaded(0.55f), radius));
  const BoxLook look{Mix(colour, kWhite, 0.2f), colour.Shaded(0.9f), radius, 3,
                     Mix(colour, kWhite, 0.35f)};
  return AddBox(button, "Face", {{0, kDepth / 2}, faceSize}, look).Object();
}

/// Centres the label, or the icon and the label as a pair.
void AddLabelledContent(SceneObject& top, Vec2 size, const ButtonFace& face) {
  const float em = std::min(size.y * 0.42f, 56.0f);
  const float iconSide = face.icon.empty() ? 0 : em * 1.2f;
  // The icon's width plus a gap of a quarter of it. Without an icon it is 0, which leaves the
  // label centred.
  const float lead = iconSide * 1.25f;
  const float room = size.x - lead - 48;
  AddLabel(top, "Label", {{lead / 2, 0}, {room, size.y - kDepth}}, Text::Heading(em), face.label);
  if (face.icon.empty()) return;

  // The width of the text is estimated from its length, as the icon must stand next to the letters
  // and not at the edge of the label's room. For WATCH VIDEO at 610 x 132, em is 55.4 and the text
  // about 415 wide; the icon's centre comes to -216, and the pair spans about -249 to 249.
  const float textWidth = std::min(room, static_cast<float>(face.label.size()) * em * kLetterWidth);
  AddSprite(top, "Icon", {{(iconSide - lead - textWidth) / 2, 0}, Vec2{iconSide}}, face.icon);
}

SceneObject& AddToggleState(SceneObject& toggle, const std::string& word, Colour colour,
                            float side) {
  constexpr Vec2 kTrack{kToggleSize.x, 84};
  const BoxLook track{colour.Shaded(0.75f), colour, kTrack.y / 2, 3, Mix(colour, kWhite, 0.25f)};
  const BoxLook knob{kWhite, Palette::kMutedText, kTrack.y / 2, 3, kWhite};
  SceneObject& state = AddBox(toggle, word, {{}, kTrack}, track).Object();
  AddLabel(state, "Label", {{-side * 36, 0}, {90, 60}}, Text::Heading(34), word);
  // The knob is 68 wide and sits 58 from the middle, which leaves 8 between it and the track's
  // end. The word goes on the other side, so `side` has to be 1 or -1.
  AddBox(state, "Knob", {{side * (kTrack.x - kTrack.y) / 2, 0}, Vec2{kTrack.y - 16}}, knob);
  return state;
}

}  // namespace

Button& AddButton(SceneObject& parent, std::string name, Place place, const ButtonFace& face,
                  std::function<void()> onClick) {
  SceneObject& object = AddGroup(parent, std::move(name), place);
  if (face.label.empty()) {
    // The face loses kDepth in height, so the width gives up as much: a place of 104 x 104 gets a
    // face of 94 x 94, and half of that as its radius makes a circle.
    const Vec2 disc{place.size.x - kDepth, place.size.y};
    SceneObject& top = AddRaisedFace(object, disc, face.colour, disc.x / 2);
    AddSprite(top, "Icon", {{}, Vec2{disc.x * 0.58f}}, face.icon);
  } else {
    AddLabelledContent(AddRaisedFace(object, place.size, face.colour, kCornerRadius), place.size,
                       face);
  }
  auto& button = object.Add<Button>();
  button.onClick = std::move(onClick);
  return button;
}

UiText& LabelOf(const Button& button) {
  // The path must match the names given in AddRaisedFace and AddLabelledContent. A button without
  // a label has no such child and must not be passed.
  return *button.Object().FindChild("Face/Label")->Get<UiText>();
}

Toggle& AddToggle(SceneObject& parent, std::string name, Vec2 position,
                  std::function<void(bool)> onToggle) {
  SceneObject& object = AddGroup(parent, std::move(name), {position, kToggleSize});
  auto& toggle = object.Add<Toggle>();
  // Both states are built in full on the same spot, and the Toggle is told which belongs to on and
  // which to off.
  toggle.shownWhenOn = AddToggleState(object, "ON", Palette::kGrass, 1);
  toggle.shownWhenOff = AddToggleState(object, "OFF", Palette::kSlate, -1);
  toggle.onToggle = std::move(onToggle);
  return toggle;
}

}  // namespace content
