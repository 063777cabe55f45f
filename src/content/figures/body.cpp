/*
 * Sculpts the clothed body and the bare hands as lofts, which are skins drawn over rows of rings,
 * with a few sheets, patches and bars for collar, badge and thumbs. Each ring carries its size,
 * paint and the bones that it follows, so the mesh can bend with the skeleton. Limbs and hands are
 * written for the right side only and must be called inside OnBothSides to get their left twins.
 * The figure's level of detail decides how many sides a loft has and which small parts appear at
 * all.
 */
#include "content/figures/body.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::sculpt {

using namespace engine;
using enum Bone;
using enum Detail;

namespace {

void SculptTrunk(Sculpture& figure, const Kit& kit) {
  const Binding waist{Hips, Spine};
  // Rings go upward: height, half width, half depth, offset to the front, paint and binding, then
  // on some the detail they need. The number in a binding is the second bone's share. The chest's
  // share grows from 0.25 at 1.200 to 0.8 at 1.310 and is whole above, so the trunk bends
  // gradually. The shirt starts at 1.005 and steps back down to 1.000 as it widens, which makes
  // its hem overhang the trousers.
  figure.AddLoft(
      {
          {0.825f, 0.010f, 0.045f, 0.000f, kit.trousers, Hips},
          {0.870f, 0.085f, 0.084f, -0.008f, kit.trousers, Hips, Near},
          {0.945f, 0.140f, 0.108f, -0.010f, kit.trousers, Hips},
          {1.005f, 0.150f, 0.108f, -0.004f, kit.shirt, Hips, Close},
          {1.000f, 0.170f, 0.118f, -0.004f, kit.shirt, {Hips, Spine, 0.1f}},
          {1.100f, 0.153f, 0.108f, 0.002f, kit.shirt, waist, Near},
          {1.200f, 0.160f, 0.114f, 0.004f, kit.shirt, {Spine, Chest, 0.25f}, Close},
          {1.310f, 0.176f, 0.124f, 0.006f, kit.trim, {Spine, Chest, 0.8f}, Far, 0.05f},
          {1.345f, 0.180f, 0.126f, 0.006f, kit.yoke, Chest, Far, 0.05f},
          {1.410f, 0.182f, 0.118f, 0.000f, kit.yoke, Chest, Close, 0.02f},
          {1.458f, 0.170f, 0.094f, -0.006f, kit.yoke, Chest, Far, 0.015f},
          {1.500f, 0.112f, 0.074f, -0.010f, kit.yoke, Chest, Near, 0.01f},
          {1.522f, 0.050f, 0.045f, -0.010f, kit.yoke, Chest},
      },
      {.sides = figure.Count(8, 12, 16), .squareness = 2.4f});
}

void SculptNeckAndCollar(Sculpture& figure, const Kit& kit, const Looks& looks) {
  // The lowest ring, at 1.490, sits inside the shirt, which ends at 1.522, so that no gap opens
  // between them. Only the top ring lies above 1.6 and gets the darker shade.
  figure.AddLoft(
      {
          {1.490f, 0.060f, 0.060f, 0.000f, looks.skin, Chest},
          {1.545f, 0.051f, 0.053f, -0.002f, looks.skin, Neck, Close},
          {1.630f, 0.054f, 0.056f, 0.000f, looks.skin, {Neck, Head, 0.8f}},
      },
      {.sides = figure.Count(5, 7, 10), .shape = [](SurfacePoint& point, float) {
         point.shade = point.position.y > 1.6f ? 0.7f : 1;
       }});
  if (!figure.Shows(Near)) return;

  // A turned-down collar, open at the throat: height, half width and half depth of its three edges.
  constexpr std::array<Vec3, 3> kEdges{
      {{1.520f, 0.054f, 0.056f}, {1.552f, 0.066f, 0.068f}, {1.512f, 0.098f, 0.094f}}};
  // The check above leaves 8 or 13 columns here, so the division by columns - 1 never meets a
  // zero.
  const int columns = figure.Count(0, 8, 13);
  figure.AddSheet({3, columns, false,
                   [&](int row, int column) -> SurfacePoint {
                     // Degrees left open on either side of the front: 24 in all at the neck but 60
                     // at the outer edge, so the collar spreads as it falls. With 13 columns the
                     // outer edge steps by 25 degrees.
                     const float gap = row == 2 ? 30 : 12;
                     const Vec3 oval =
                         OvalPoint(std::lerp(gap, 360 - gap, column / (columns - 1.0f)));
                     // Greatest at the front and 0 from the sides backward, so only the front of
                     // the collar dips, by up to 0.052, and juts out, by up to 0.030.
                     const float front = std::pow(std::max(oval.z, 0.0f), 2.0f);
                     const Vec3 edge = kEdges[row];
                     return {{oval.x * edge.y, edge.x - 0.052f * front,
                              oval.z * edge.z - 0.008f + 0.030f * front},
                             Chest};
                   },
                   [&](int, int) { return kit.trim; }});
}

// Sits on the -x side alone, so it must stay outside OnBothSides. It follows only the chest and
// moves as one piece.
void SculptBadge(Sculpture& figure, const Kit& kit) {
  const std::array<Vec3, 5> shield{{{-0.075f, 1.358f, 0.129f},
                                    {-0.055f, 1.376f, 0.129f},
                                    {-0.055f, 1.404f, 0.120f},
                                    {-0.095f, 1.404f, 0.112f},
                                    {-0.095f, 1.376f, 0.121f}}};
  figure.AddPatch(shield, {-0.2f, 0.2f, 1}, kit.trim, Chest);
}

// All the rings are given in the upper arm's frame, even those that follow the forearm and hand.
// Long sleeves keep the arm's shape, 6 mm thicker, in other paint. Short ones end in a step at
// Close, where the half width falls from 0.055 to 0.046 within 2 mm.
void SculptArm(Sculpture& figure, const Kit& kit, const Looks& looks) {
  const Paint hem = kit.longSleeves ? kit.yoke : kit.trim;
  const Paint arm = kit.longSleeves ? kit.yoke : looks.skin;
  const Paint cuff = kit.longSleeves ? kit.trim : looks.skin;
  const float cloth = kit.longSleeves ? 0.006f : 0;
  const auto limb = [&](float y, float width, float depth, Paint paint, Binding binding,
                        Detail from) {
    return Ring{y, width + cloth, depth + cloth, 0, paint, binding, from};
  };
  // Above the joint the sleeve curves into the chest, so that its top runs on up to the neck.
  const auto intoChest = [](SurfacePoint& point, float) {
    // This is 0 from 0.02 below the joint downward, so the rest of the arm keeps its shape. The
    // top ring, at 0.085, gets 0.105: its outer point at x 0.056 rises by about 0.029 and moves in
    // by 0.058, to x -0.002. The height has to change first, because it uses x before the shift.
    const float inside = std::max(point.position.y + 0.02f, 0.0f);
    point.position.y += point.position.x * inside * 5;
    point.position.x -= inside * 0.55f;
  };
  figure.On(RightUpperArm, [&] {
    figure.AddLoft(
        {
            {0.085f, 0.056f, 0.066f, -0.006f, kit.yoke, Chest},
            {0.030f, 0.052f, 0.070f, -0.003f, kit.yoke, {RightCollar, RightUpperArm, 0.45f}, Near},
            {-0.020f, 0.056f, 0.068f, 0, kit.yoke, {RightCollar, RightUpperArm, 0.85f}},
            {-0.075f, 0.060f, 0.066f, 0, kit.yoke, RightUpperArm, Near},
            {-0.165f, 0.056f, 0.061f, 0, hem, RightUpperArm, Near},
            {-0.190f, 0.055f, 0.059f, 0, arm, RightUpperArm},
            limb(-0.192f, 0.046f, 0.051f, arm, RightUpperArm, Close),
            limb(-0.255f, 0.041f, 0.044f, arm, {RightUpperArm, RightForearm, 0.1f}, Near),
            limb(-0.300f, 0.040f, 0.044f, arm, {RightUpperArm, RightForearm}, Far),
            limb(-0.360f, 0.042f, 0.046f, arm, {RightUpperArm, RightForearm, 0.95f}, Near),
            limb(-0.440f, 0.035f, 0.040f, arm, RightForearm, Close),
            limb(-0.535f, 0.025f, 0.030f, cuff, RightForearm, kit.longSleeves ? Near : Close),
            limb(-0.575f, 0.022f, 0.029f, cuff, {RightForearm, RightHand}, Far),
        },
        {.sides = figure.Count(4, 7, 10), .shape = intoChest});
  });
}

void SculptLeg(Sculpture& figure, const Kit& kit) {
  const int sides = figure.Count(5, 10, 10);
  // The outermost patches are pinched into a stripe down the seam.
  const float seam = (std::ceil(sides / 4.0f) - 0.5f) * 360 / sides;
  // Distance from the seam, counted in patches. With 10 sides the seam is at 90 degrees, so the
  // corners at 72 and 108 give -0.5 and 0.5, and the next ones -1.5 and 1.5, outside the limit of
  // 0.6 below.
  const auto offSeam = [=](float angle) { return (angle - seam) * sides / 360; };
  const bool striped = figure.Shows(Near);
  const auto pinch = [&](SurfacePoint& point, float angle) {
    if (!striped || std::abs(offSeam(angle)) > 0.6f) return;
    // Replaces z instead of adding to it, so that the stripe runs straight whatever each ring's
    // offset. The two corners go to 0.013 and -0.013, which makes it 0.026 wide.
    point.position.z = offSeam(angle) * -0.026f;
  };
  const auto stripe = [&](const Ring& ring, float angle) {
    // The middle of the pinched patch gives 0 and its corners 0.5, so the narrow limit picks out
    // that patch alone.
    return striped && std::abs(offSeam(angle)) < 0.1f ? kit.trim : ring.paint;
  };
  figure.On(RightThigh, [&] {
    figure.AddLoft(
        {
            {0.085f, 0.066f, 0.082f, -0.004f, kit.trousers, Hips},
            {-0.020f, 0.086f, 0.106f, -0.006f, kit.trousers, {Hips, RightThigh, 0.6f}},
            {-0.130f, 0.087f, 0.097f, 0.002f, kit.trousers, RightThigh, Near},
            {-0.260f, 0.077f, 0.084f, 0.004f, kit.trousers, RightThigh, Close},
            {-0.370f, 0.065f, 0.069f, 0.004f, kit.trousers, {RightThigh, RightShin, 0.1f}, Near},
            {-0.430f, 0.062f, 0.068f, 0.006f, kit.trousers, {RightThigh, RightShin}},
            {-0.530f, 0.062f, 0.068f, -0.006f, kit.trousers, RightShin, Near},
            {-0.700f, 0.052f, 0.056f, -0.004f, kit.trousers, RightShin, Close},
            {-0.860f, 0.048f, 0.056f, 0.002f, kit.trousers, {RightShin, RightFoot, 0.3f}},
        },
        {.sides = sides, .shape = pinch, .paint = stripe});
  });
}

void SculptShoe(Sculpture& figure, const Kit& kit) {
  // Lofted from heel to toe, so in this frame y runs forward and z down.
  const auto section = [&](float along, float halfWidth, float height, Paint paint, Detail from) {
    // The centre lies half the height above the ground, so each section stands on the same level:
    // one 0.100 high reaches from kAnkleHeight - 0.100 down to kAnkleHeight.
    return Ring{along, halfWidth, height / 2, kAnkleHeight - height / 2, paint, RightFoot, from};
  };
  const auto flatSole = [](SurfacePoint& point, float angle) {
    // Angle 0 points down here. Corners within 65 degrees are pressed flat onto the ground, and
    // those from there to 95 form the upper edge of the sole, 0.018 higher.
    if (std::abs(angle) < 65) point.position.z = kAnkleHeight;
    if (std::abs(angle) > 65 && std::abs(angle) < 95) point.position.z = kAnkleHeight - 0.018f;
  };
  const auto paint = [&](const Ring& ring, float angle) {
    return std::abs(angle) < 80 && figure.Shows(Near) ? Blend(kit.trousers, kCharcoal, 0.4f)
                                                      : ring.paint;
  };
  figure.On(RightFoot, [&] {
    figure.Within(glm::rotate(Mat4(1), glm::radians(90.0f), {1, 0, 0}), [&] {
      figure.AddLoft(
          {
              section(-kHeelReach - 0.004f, 0, 0.060f, kit.shoes, Far),
              section(-0.055f, 0.040f, 0.100f, kit.shoes, Near),
              section(0.030f, 0.048f, 0.112f, kit.shoes, Far),
              section(0.070f, 0.051f, 0.086f, kit.shirt, Close),
              section(0.095f, 0.053f, 0.074f, kit.shoes, Close),
              section(0.160f, 0.048f, 0.056f, kit.shoes, Far),
              section(0.192f, 0.030f, 0.044f, kit.shoes, Close),
              section(kToeReach + 0.004f, 0, 0.030f, kit.shoes, Far),
          },
          {.sides = figure.Count(4, 7, 9), .squareness = 2.6f, .shape = flatSole, .paint = paint});
    });
  });
}

}  // namespace

void SculptBody(Sculpture& figure, const Kit& kit, const Looks& looks) {
  SculptTrunk(figure, kit);

  figure.OnBothSides([&] {
    SculptArm(figure, kit, looks);
    SculptLeg(figure, kit);
    SculptShoe(figure, kit);
  });
  // These two calls cover the hips, from 0.7 to 1.1 up, and the shoulders, 0.21 to either side,
  // where the separately lofted limbs enter the trunk. They come after the limbs and before the
  // neck, collar and badge.
  figure.SmoothOver({0, 0.7f, 0}, {0, 1.1f, 0}, {0.24f, 0.17f, 0.4f});
  figure.SmoothOver({-0.21f, 1.41f, 0}, {0.21f, 1.41f, 0}, {0.3f, 0.16f, 0.4f});
  SculptNeckAndCollar(figure, kit, looks);
  if (figure.Shows(Near)) SculptBadge(figure, kit);
}

void SculptHands(Sculpture& figure, const Looks& looks) {
  const auto cup = [](SurfacePoint& point, float) {
    // Bends the hand toward -x, ever more strongly beyond 0.07 from the wrist: by about 0.025 at
    // the ring at -0.145 and 0.050 at the fingertips, at -0.175.
    point.position.x -= 4.5f * std::pow(std::min(point.position.y + 0.07f, 0.0f), 2.0f);
  };
  figure.OnBothSides([&] {
    figure.On(RightHand, [&] {
      // The first ring has the same binding as the last one of the arm, so that the two stay
      // together when the wrist bends.
      figure.AddLoft(
          {
              {0.005f, 0.021f, 0.028f, 0, looks.skin, {RightForearm, RightHand}},
              {-0.075f, 0.021f, 0.047f, 0.002f, looks.skin, RightHand},
              {-0.145f, 0.015f, 0.040f, 0.002f, looks.skin, RightHand, Near},
              {-0.175f, 0, 0.018f, 0.004f, looks.skin, RightHand},
          },
          {.sides = figure.Count(4, 6, 8), .shape = cup});
      // Leaves only this inner function, so at Far the hands simply have no thumbs.
      if (!figure.Shows(Near)) return;
      const std::array<Vec3, 2> thumb{{{-0.006f, -0.030f, 0.020f}, {-0.028f, -0.088f, 0.062f}}};
      figure.AddBar(thumb, 0.014f, 4, looks.skin, RightHand, true);
    });
  });
}

}  // namespace content::sculpt
