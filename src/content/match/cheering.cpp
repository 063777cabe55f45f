#include "content/match/cheering.h"

#include "content/cue.h"
#include "core/game_payloads.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace content {

using namespace engine;

namespace {

constexpr int kLeastOutcomeCheered = 4;
/// As a share of the picture of a block of seats, which is what moves.
constexpr float kHop = 0.022f;
constexpr int kHops = 6;
/// From the ground to the top of a hop. Each block is slower than the last, so they fall out of
/// step.
constexpr float kRiseSeconds = 0.16f;
constexpr float kSlower = 0.015f;

void Hop(MeshRenderer& block, float riseSeconds) {
  float* offset = &block.material.textureOffset.y;
  TweenValue(
      block, [] { return 0.0f; }, [offset](float next) { *offset = next; }, kHop, riseSeconds)
      .WithLoops(2 * kHops, Tween::Loop::Yoyo);
}

}  // namespace

void AddCheering(SceneObject& stadium) {
  stadium.Add<Cue>(EventID::EVENT_OUTCOME_UPDATE, [&stadium](const Payload& payload) {
    if (Corvane::OutcomePayload::From(payload).outcome < kLeastOutcomeCheered) return;
    float riseSeconds = kRiseSeconds;
    for (const auto& piece : stadium.Children()) {
      if (piece->name == "Crowd") Hop(*piece->Get<MeshRenderer>(), riseSeconds += kSlower);
    }
  });
}

}  // namespace content
