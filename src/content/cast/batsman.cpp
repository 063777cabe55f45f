/*
 * Builds the striker in two forms that share the figure, the bat and a puppet that poses him
 * between shots. The swing batsman has one animator for both swing and walk; the clip batsman has
 * separate ones for body, bat and walk. His shots are baked from strokes aimed at the thirty
 * contact zones, once for the body and once for the bat, and the same index gives a matching pair.
 */
#include "content/cast/batsman.h"

#include <string>

#include "content/cast/batsman_swing.h"
#include "content/cast/cast_member.h"
#include "content/cast/running.h"
#include "content/figures/bat.h"
#include "engine/time/game_time.h"

namespace content {

using namespace engine;
using namespace batsman;
using Corvane::GenericAnimHolder;

namespace {

constexpr Outfit kStriker{.role = Outfit::Role::Batsman, .person = 0};
constexpr int kBands = 3;

template <class SomePuppet>
SomePuppet& AddPuppet(const CastMember& member, Animator& walk) {
  auto& puppet = member.root.Add<SomePuppet>();
  puppet.figure = member.figure;
  puppet.bat = AddBat(member.root);
  puppet.walk = walk;
  return puppet;
}

/// Wide balls that get up are cut, high ones nearer the body pulled, and all others driven.
Stroke StrokeFor(std::size_t clip) {
  const int line = static_cast<int>(clip) % kContactLines;
  const int band = static_cast<int>(clip) / kContactLines;
  const Stroke::Kind kind = band > 0 && line <= 2 ? Stroke::Kind::Cut
                            : band == 2           ? Stroke::Kind::Pull
                                                  : Stroke::Kind::Drive;
  return {kind, ContactZoneCentre(line, band)};
}

AnimationClip BodyClip(std::string name, float length,
                       const std::function<BattingPose(float)>& poseAt) {
  // Gripped runs on the body here and on the bat in BatClip, from the same pose, so the hands stay
  // on the handle when the two clips play together.
  return BakeClip(std::move(name), length, Playback::Once,
                  [&](float time) { return Gripped(poseAt(time)).body; });
}

AnimationClip BatClip(std::string name, float length,
                      const std::function<BattingPose(float)>& poseAt) {
  AnimationTrack track;
  const int steps = static_cast<int>(length * kFramesPerSecond);
  // Both ends get a key, so there is one more key than steps, and the last falls exactly on the
  // clip's length.
  for (int step = 0; step <= steps; ++step) {
    const BatHold bat = Gripped(poseAt(length * step / steps)).bat;
    // The bat's object sits at the top of the handle, which is also where Puppet::Show puts it.
    track.positions.push_back(bat.PointAt(0));
    track.rotations.push_back(bat.rotation);
  }
  return {.name = std::move(name), .length = length, .tracks = {std::move(track)}};
}

/// What the body and the bat each need to play shots.
struct Repertoire {
  explicit Repertoire(decltype(BodyClip)* bake)
      : shots(std::make_shared<const GenericAnimHolder>(
            kContactLines * kBands, [bake](std::size_t index) {
              const Stroke stroke = StrokeFor(index);
              return Share(bake("Shot" + std::to_string(index), Stroke::kLength,
                                [&](float time) { return stroke.At(time); }));
            })) {
    const SharedClip stance = Share(bake("Stance", 0.1f, [](float) { return Stance(); }));
    // The shot state holds only a placeholder; the clip to play is put into slot "1" before the
    // trigger.
    machine = Share(StateMachine{{{
        .states = {{.name = "Idle", .clip = stance},
                   {.name = ClipPuppet::kShotState, .clip = PlaceholderClip("1")}},
        .transitions = {{.to = ClipPuppet::kShotState, .trigger = "TriggerShot", .fade = 0.15f},
                        {.to = "Idle", .trigger = "TriggerIdle", .fade = 0.3f, .restarts = false}},
    }}});
  }

  std::shared_ptr<const GenericAnimHolder> shots;
  SharedStateMachine machine;
};

}  // namespace

SwingBatsman AddSwingBatsman(SceneObject& parent) {
  // Built at the first call and shared by later batsmen, as are the statics in AddClipBatsman.
  static const SharedStateMachine machine = Share(StateMachine{{SwingLayer(), WalkLayer()}});
  const CastMember member = AddCastMember(parent.AddChild("Striker"), kStriker, machine);
  // Swing and walk are layers of the same machine here, so the puppet gets one animator for both.
  AddPuppet<SwingPuppet>(member, member.animator).swing = member.animator;
  return {member.root, member.animator};
}

ClipBatsman AddClipBatsman(SceneObject& parent) {
  static const Repertoire body(BodyClip);
  static const Repertoire bat(BatClip);
  static const SharedStateMachine walking = Share(StateMachine{{WalkLayer()}});
  const CastMember member = AddCastMember(parent.AddChild("Striker"), kStriker, body.machine);
  // On a child of its own, because the body's animator already plays the shots.
  auto& walk = member.root.AddChild("Walk").Add<Animator>(walking);
  auto& puppet = AddPuppet<ClipPuppet>(member, walk);
  puppet.shots = member.animator;
  return {member.root, member.animator, puppet.bat->Add<Animator>(bat.machine),
          walk,        body.shots,      bat.shots};
}

void LetStrikerRun(SceneObject& body) {
  // The body has to come from one of the two functions above, as the puppet is dereferenced
  // unchecked.
  const Puppet& puppet = *body.Get<Puppet>();
  auto& running = body.Add<RunningBetweenWickets>();
  running.figure = puppet.figure;
  running.bat = puppet.bat;
  // He sets off from beside his mark, at the sideways place of his hips in the stance, -0.43, but
  // on the ground.
  running.start = {Stance().body.hips.x, 0, 0.2f};
}

Vec3 ContactZoneCentre(int line, int band) {
  // The lines fan out round the mark. Lines 1 to 6 are those along which the bowlers bowl.
  constexpr std::array<float, kContactLines> kAcross{1.15f, 0.92f, 0.65f,  0.41f,  0.2f,
                                                     0,     -0.2f, -0.41f, -0.65f, -0.92f};
  constexpr std::array<float, kContactLines> kAhead{0,     0.14f, 0.44f, 0.68f, 0.82f,
                                                    0.89f, 0.82f, 0.68f, 0.55f, 0.4f};
  constexpr std::array<float, kBands> kHeight{0.27f, 0.82f, 1.36f};
  constexpr std::array<float, kBands> kFurther{0, 0.13f, -0.16f};
  return {kAcross.at(line), kHeight.at(band), kAhead.at(line) + kFurther.at(band)};
}

}  // namespace content
