#include "content/cast/keeper.h"

#include <fmt/core.h>

#include "content/cast/common_moves.h"
#include "content/cast/keeper_takes.h"
#include "content/cue.h"
#include "content/motion/footwork.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPerson = 7;
constexpr AnimationId kSidestep{"Sidestep"};
constexpr AnimationId kStandUp{"StandUp"};

/// The game puts the keeper's root on the ball's line in one jump. This tells his takes how far and
/// which way that was, so that his body is seen to travel there.
class SidestepGauge final : public Component {
 public:
  Ref<Animator> animator;

 private:
  void OnFirstFrame() override { homeX_ = Object().LocalPosition().x; }

  void OnAfterFrame() override {
    const float sidestep = Object().LocalPosition().x - homeX_;
    if (sidestep == animator->Parameter(kSidestep)) return;
    animator->SetParameter(kSidestep, sidestep);
    animator->PoseNow();
  }

  float homeX_ = 0;
};

AnimationState StanceState() {
  AnimationState state{.name = "Stance", .blendX = "Blend"};
  for (const float depth : {0.0f, 0.5f, 1.0f}) {
    state.blend.push_back({IdleClip("Stance", KeeperStance(depth), 0.03f), {depth, 0}});
  }
  return state;
}

/// Down on his haunches as the bowler runs in, and up again with the ball.
SharedClip SettlingClip() {
  return Share(BakeClip("Settle", {{0, KeeperStance(0)},
                                   {0.7f, KeeperStance(1)},
                                   {1.3f, Breathing(KeeperStance(0.92f), 0.25f)},
                                   {2.1f, KeeperStance(1)},
                                   {2.7f, KeeperStance(0.05f)}}));
}

SharedStateMachine KeeperMachine() {
  // His root jumps both when he takes a ball and when he goes back, so neither may cross-fade.
  AnimationLayer layer{
      .states = {StanceState(),
                 {"Settle", SettlingClip()},
                 {"Hold", IdleClip("Hold", KeeperHoldingBall())},
                 {"Celebrate", CelebrationClip(0)}},
      .transitions = {{.to = "Settle", .trigger = "Idle"},
                      {.to = "Hold", .trigger = kStandUp, .fade = 0.7f},
                      {.from = "Settle", .to = "Stance", .exitAt = 0.95f, .fade = 0.25f},
                      {.from = "Celebrate", .to = "Hold", .exitAt = 0.95f, .fade = 0.35f}}};
  const auto celebratesFrom = [&](const std::string& state, std::optional<float> exitAt) {
    layer.transitions.push_back({state, "Celebrate", "Celebration", exitAt, 0.25f, false});
  };
  for (const AnimationState& state : layer.states) celebratesFrom(state.name, std::nullopt);
  for (int side = 0; side < kKeeperBands; ++side) {
    for (int height = 0; height < kKeeperBands; ++height) {
      const std::string name = fmt::format("Dive_{}_{}", side, height);
      layer.states.push_back(
          {.name = name, .blend = KeeperTakes(side, height), .blendX = kSidestep});
      layer.transitions.push_back({.to = name, .trigger = AnimationId(name)});
      layer.transitions.push_back({.from = name, .to = "Hold", .exitAt = 1.0f, .fade = 0.3f});
      celebratesFrom(name, 0.8f);
    }
  }
  return Share(StateMachine{{std::move(layer)}});
}

}  // namespace

CastMember AddKeeper(SceneObject& parent) {
  static const SharedStateMachine kMachine = KeeperMachine();
  const CastMember keeper =
      AddCastMember(parent.AddChild("WicketKeeper"), {Outfit::Role::Keeper, kPerson}, kMachine);
  keeper.root.Add<SidestepGauge>().animator = keeper.animator;
  keeper.root.Add<Cue>(EventID::EVENT_BALL2_CONTACT_WITH_BAT, keeper.animator, kStandUp);
  return keeper;
}

}  // namespace content
