/*
 * Builds pads and gloves for the right limbs and lets OnBothSides mirror them to the left. Pads
 * are sheets in the shin's frame, described by tables of rows; gloves are lofts, blobs and bars in
 * the hand's frame. Batting gloves add a further frame along the handle, taken from the grip
 * constants in the header, so that the fist closes where a handle is expected. Bindings shared by
 * two bones let the pieces bend at knee and wrist.
 */
#include "content/figures/protection.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::sculpt {

using namespace engine;
using enum Bone;
using enum Detail;

namespace {

constexpr Paint kPalmRubber = 0x2BC4D8;

/// A line across a pad, relative to the knee.
struct PadRow {
  float y;
  // The radius of the arc the row follows round the leg, before grooves are cut.
  float radius;
  // Moves the row toward the front, except at its two outermost columns.
  float forward;
  float ribs;  ///< How deep the upright grooves are there, 0 to 1.
  float shade;
  Binding binding;
  Detail from = Far;
};

// The share belongs to the second bone: here the thigh has 0.35 of the pull and the shin 0.65.
constexpr Binding kKnee{RightShin, RightThigh, 0.35f};
constexpr Binding kAboveKnee{RightShin, RightThigh, 0.8f};

// Takes the rows by value because it drops those too fine for the figure. At least two must remain
// at each detail, or the sheet has no patches.
void SculptPad(Sculpture& figure, std::vector<PadRow> rows) {
  std::erase_if(rows, [&](const PadRow& row) { return !figure.Shows(row.from); });
  const int columns = figure.Count(5, 7, 17);
  const auto corner = [&](int index, int column) -> SurfacePoint {
    const PadRow& row = rows[index];
    // The outermost columns turn in to meet the leg, which gives the pad its thickness.
    const bool edge = column == 0 || column == columns - 1;
    // The outermost columns clamp to the same value as their neighbours: of 7 columns, 0 and 1
    // both give -1, column 2 gives -0.5 and column 3 gives 0. The divisor needs more than 3
    // columns.
    const float across = std::clamp((2.0f * column - (columns - 1)) / (columns - 3), -1.0f, 1.0f);
    // Odd columns sink and darken to form the grooves, which takes the 17 columns of a close
    // figure.
    const float groove = figure.Shows(Close) && column % 2 == 1 ? row.ribs : 0;
    const float radius = edge ? 0.05f : row.radius - 0.008f * groove;
    // Rounds off the upper corners: a row at 0.200 drops by 0.06 at its sides, and rows at or
    // below the knee stay level.
    const float rounding = std::max(row.y, 0.0f) * 0.3f * across * across;
    return {OvalPoint(across * (edge ? 135 : 105)) * radius +
                Vec3(0, row.y - rounding, edge ? 0 : row.forward),
            row.binding, row.shade * (1 - 0.26f * groove)};
  };
  figure.On(RightShin, [&] {
    figure.AddSheet(
        {static_cast<int>(rows.size()), columns, false, corner, [](int, int) { return kChalk; }});
  });
}

void SculptStraps(Sculpture& figure, Paint paint) {
  figure.On(RightShin, [&] {
    // Here x holds the strap's height and y its radius.
    for (const Vec2& strap : {Vec2(-0.11f, 0.071f), Vec2(-0.32f, 0.060f)}) {
      figure.AddLoft(
          {{strap.x - 0.018f, strap.y - 0.005f, strap.y, -0.006f, paint, RightShin},
           {strap.x + 0.018f, strap.y - 0.004f, strap.y + 0.002f, -0.006f, paint, RightShin}},
          {.sides = 10});
    }
  });
}

// Runs from the forearm down into the hand, with the wrist at y = 0. The band's paint reaches to
// the next ring shown, so it covers half the cuff close up and more of it when the finer rings are
// left out.
void SculptCuff(Sculpture& figure, float radius, float length, Paint band) {
  figure.AddLoft(
      {
          {length, 0.024f, 0.028f, 0, kChalk, RightForearm, Close},
          {length, radius, radius + 0.004f, 0, band, RightForearm},
          {length * 0.5f, radius, radius + 0.004f, 0, kChalk, RightForearm, Close},
          {0, 0.034f, 0.039f, 0, kChalk, {RightForearm, RightHand}, Near},
          {-0.040f, 0.028f, 0.040f, 0, kChalk, RightHand},
      },
      {.sides = figure.Count(4, 6, 9)});
}

/// In the frame of the handle: y runs along it toward the blade, and x is the back of the hand.
void SculptFist(Sculpture& figure, const Kit& kit) {
  // The two forms exclude each other, so the zero side count for a close figure is never used.
  if (!figure.Shows(Close)) {
    figure.AddBlob({0.008f, 0, -0.008f}, {0.054f, 0.062f, 0.060f}, figure.Count(4, 7, 0), kChalk,
                   RightHand);
    return;
  }
  figure.AddBlob({0.020f, -0.008f, -0.024f}, {0.038f, 0.056f, 0.052f}, 8, kChalk, RightHand);
  for (int finger = 0; finger < 4; ++finger) {
    std::vector<Vec3> curl;
    for (const float angle : {100.0f, 45.0f, -15.0f, -80.0f}) {
      // The curl tightens toward the fingertip, from a radius of 0.042 at 100 degrees to about
      // 0.028 at -80. Fingers lie 0.026 apart but are 0.031 thick, so they overlap and leave no
      // gaps.
      curl.push_back(OvalPoint(angle) * (0.034f + angle * 0.00008f) +
                     Vec3(0, 0.036f - 0.026f * finger, 0));
    }
    figure.AddBar(curl, 0.0155f, 5, finger < 2 ? kit.trim : kChalk, RightHand, true);
  }
  const std::array<Vec3, 3> thumb{
      {{0.004f, 0.020f, -0.050f}, {-0.024f, 0.044f, -0.030f}, {-0.032f, 0.058f, 0.002f}}};
  figure.AddBar(thumb, 0.017f, 5, kChalk, RightHand, true);
}

}  // namespace

void SculptBattingPads(Sculpture& figure, const Kit& kit) {
  figure.OnBothSides([&] {
    // The rows go up the leg in order until the last, which turns in just below the top edge to
    // close the pad toward the thigh.
    SculptPad(figure, {
                          {-0.410f, 0.050f, 0.004f, 0, 0.8f, RightShin, Close},
                          {-0.405f, 0.076f, 0.016f, 1, 0.95f, RightShin},
                          {-0.230f, 0.086f, 0.010f, 1, 1, RightShin, Close},
                          {-0.085f, 0.092f, 0.010f, 1, 1, RightShin, Near},
                          {-0.066f, 0.086f, 0.010f, 0, 0.7f, RightShin, Close},
                          {-0.040f, 0.098f, 0.018f, 0, 1, {RightShin, RightThigh, 0.1f}, Close},
                          {-0.012f, 0.092f, 0.018f, 0, 0.76f, kKnee, Close},
                          {0.016f, 0.100f, 0.022f, 0, 1, kKnee},
                          {0.048f, 0.090f, 0.016f, 0, 0.72f, {RightShin, RightThigh, 0.6f}, Near},
                          {0.070f, 0.097f, 0.018f, 1, 1, kAboveKnee, Close},
                          {0.200f, 0.098f, 0.022f, 0.8f, 1, kAboveKnee},
                          {0.196f, 0.066f, 0.004f, 0, 0.85f, RightThigh, Near},
                      });
    if (figure.Shows(Close)) SculptStraps(figure, kit.trim);
  });
}

void SculptBattingGloves(Sculpture& figure, const Kit& kit) {
  // Turning +y about the x axis by this angle gives the grip direction, (0, -0.6, 0.8). It works
  // because that direction has no x part; one would be ignored here.
  const float slant = std::atan2(kGripDirection.z, kGripDirection.y);
  // The translation stands on the left, so the fist turns about the grip's centre and not about
  // the wrist.
  const Mat4 handle = glm::rotate(glm::translate(Mat4(1), kGripCentre), slant, {1, 0, 0});
  figure.OnBothSides([&] {
    figure.On(RightHand, [&] {
      SculptCuff(figure, 0.040f, 0.060f, kit.headgear);
      figure.Within(handle, [&] { SculptFist(figure, kit); });
    });
  });
}

void SculptKeepingPads(Sculpture& figure) {
  figure.OnBothSides([&] {
    SculptPad(figure, {
                          {-0.400f, 0.072f, 0.012f, 1, 0.95f, RightShin},
                          {-0.080f, 0.086f, 0.008f, 1, 1, RightShin, Near},
                          {-0.050f, 0.082f, 0.008f, 0, 0.75f, RightShin, Near},
                          {0.030f, 0.090f, 0.016f, 0, 1, kKnee},
                          {0.070f, 0.062f, 0.004f, 0, 0.9f, kAboveKnee},
                      });
  });
}

void SculptKeepingGloves(Sculpture& figure, const Kit& kit) {
  // Bends the fingers toward the palm, which faces -x. Nothing moves above y = -0.07; from there
  // the shift grows with the square of the distance and reaches about 0.056 at the tip.
  const auto cup = [](SurfacePoint& point, float) {
    point.position.x -= 2.2f * std::pow(std::min(point.position.y + 0.07f, 0.0f), 2.0f);
  };
  // Negative angles are the -x side, the palm.
  const auto palm = [](const Ring& ring, float angle) {
    return angle < 0 ? kPalmRubber : ring.paint;
  };
  figure.OnBothSides([&] {
    figure.On(RightHand, [&] {
      SculptCuff(figure, 0.054f, 0.085f, kChalk);
      // Starts inside the cuff, which ends at -0.040, so the two overlap. The last ring has depth
      // but no width, so the glove closes in a straight edge.
      figure.AddLoft(
          {
              {-0.010f, 0.030f, 0.040f, 0, kit.headgear, RightHand},
              {-0.090f, 0.044f, 0.074f, 0.004f, kit.headgear, RightHand},
              {-0.190f, 0.036f, 0.070f, 0.004f, kit.headgear, RightHand, Near},
              {-0.230f, 0, 0.036f, 0.004f, kit.headgear, RightHand},
          },
          {.sides = figure.Count(4, 8, 10), .shape = cup, .paint = palm});
      if (!figure.Shows(Near)) return;
      const std::array<Vec3, 2> thumb{{{-0.004f, -0.045f, 0.035f}, {-0.030f, -0.120f, 0.100f}}};
      figure.AddBar(thumb, 0.024f, 5, kit.headgear, RightHand, true);
    });
  });
}

}  // namespace content::sculpt
