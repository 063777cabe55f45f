#include "playtest/players/tapper.h"

#include "content/ground/ground_layout.h"

namespace playtest {
namespace {

/// He means to tap this long before the ball reaches him.
constexpr float kLeadSeconds = 0.25f;
/// The world x that parts the screen's left, which is the off side, from its right.
constexpr float kDividingLine = 0.1f;

}  // namespace

Tapper::Tapper(Driver& driver, const Skill& skill, std::uint64_t seed)
    : driver_(driver), skill_(skill), chance_(seed), eyes_(driver), thumb_(driver, 1) {}

void Tapper::OnRunUp() {
  eyes_.OnRunUp();
  timingError_ = chance_.Normal(skill_.timingErrorSeconds);
  hasPlayed_ = false;
}

void Tapper::Act() {
  if (hasPlayed_) return thumb_.Lift();
  eyes_.Look();
  const auto arrival = eyes_.ArrivalAt(content::kBatsmanMarkZ);
  if (!arrival || driver_.Time() < *arrival - kLeadSeconds + timingError_) return;

  const float line =
      eyes_.LineByFlight(content::kBatsmanMarkZ) + chance_.Normal(skill_.lineErrorMetres);
  const char* side = line > kDividingLine ? "OnLeftButtonClick" : "OnRightButtonClick";
  if (const auto button = driver_.FindUi(side)) thumb_.Touch(button->rect.Centre());
  hasPlayed_ = true;
}

}  // namespace playtest
