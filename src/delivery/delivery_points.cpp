/*
 * Computes where a delivery pitches and where it passes the batsman, from tables in whole
 * centimetres. In the results x runs across the pitch with the off side positive, y is the height
 * and z the depth. The bounce point takes its x from the type's lateral grid, adjusted for variant
 * 2, and its z from a depth table. The contact point depends on line and length alone. The tables
 * are indexed without range checks, so a key must keep to the ranges given in `DeliveryKey`.
 */
#include "delivery/delivery_points.h"

#include <algorithm>

namespace Corvane {
namespace {

// The tables are in centimetres, so that one division gives the float nearest to each decimal.
// Lines run from 1 to 6 and lengths by rank.
using ByLength = int[kLengthCodes.size()];
using ByLine = int[kDeliveryLineCount];
using LateralGrid = ByLength[kDeliveryLineCount];

/// The three ways in which the depth of the fullest length varies with the line.
enum FullPattern { A, B, C };

// Types may share a grid and differ only in the pattern: types 0 and 3 both use grid 0, with A and
// B.
struct TypeShape {
  int lateralGrid;
  FullPattern fullPattern;
};

// clang-format off
constexpr TypeShape kTypeShapes[kDeliveryTypeCount] = {
    { 0, A}, { 1, A}, { 2, A}, { 0, B}, { 3, B},  // from type 0
    { 4, B}, { 0, A}, { 1, A}, { 2, A}, { 0, B},  // from type 5
    { 3, C}, { 4, B}, { 5, A}, { 6, A}, { 7, A},  // from type 10
    { 8, B}, { 9, B}, {10, B}, { 3, A}, { 4, A},  // from type 15
    {11, A}, {12, B}, {11, C}, {12, B}, { 0, A},  // from type 20
    { 1, A}, { 2, A}, { 1, A}, { 2, A},  // from type 25
};

constexpr LateralGrid kLateralGrids[] = {
    {{ 95,  85,  85,  65}, { 65,  65,  65,  55}, { 45,  45,  45,  45},
     { 15,  25,  25,  35}, { -5,   5,  15,  25}, {-25, -15,  -5,  15}},
    {{ 95,  95,  95,  85}, { 65,  65,  75,  75}, { 35,  45,  55,  65},
     { 15,  25,  35,  55}, { -5,   5,  25,  45}, {-35,  -5,  15,  35}},
    {{ 95,  85,  65,  55}, { 75,  55,  45,  45}, { 45,  35,  25,  25},
     { 25,  15,   5,  15}, {  5,  -5,  -5,  -5}, {-15, -25, -25, -15}},
    {{ 95, 105, 115, 125}, { 65,  75,  95, 115}, { 45,  55,  75, 105},
     { 15,  35,  55,  65}, { -5,  15,  45,  95}, {-25,  -5,  25,  75}},
    {{ 95,  75,  55,  45}, { 65,  55,  35,  25}, { 45,  35,  25,  15},
     { 15,  15,   5,   5}, { -5,  -5,  -5,  -5}, {-25, -25, -25, -15}},
    {{ 95,  95,  95,  85}, { 65,  65,  75,  75}, { 45,  45,  55,  55},
     { 15,  25,  35,  45}, { -5,   5,  25,  35}, {-25,  -5,  15,  25}},
    {{ 95,  85,  65,  55}, { 65,  55,  45,  45}, { 45,  35,  25,  15},
     { 15,  15,   5,   5}, { -5,  -5,  -5,  -5}, {-25, -25, -25, -15}},
    {{ 95,  95,  95,  95}, { 65,  75,  85,  85}, { 35,  55,  65,  65},
     { 15,  35,  55,  55}, { -5,  15,  45,  45}, {-35,  -5,  35,  35}},
    {{ 95,  85,  65,  55}, { 65,  55,  45,  35}, { 45,  35,  25,  15},
     { 25,  15,   5,   5}, {  5,  -5, -15,  -5}, {-15, -25, -25, -25}},
    {{ 95,  95,  95,  85}, { 65,  65,  75,  75}, { 45,  45,  55,  65},
     { 15,  25,  35,  55}, { -5,   5,  25,  45}, {-25,  -5,  15,  35}},
    {{ 95,  85,  65,  55}, { 65,  55,  45,  45}, { 45,  35,  25,  25},
     { 15,  15,   5,  15}, { -5,  -5,  -5,  -5}, {-25, -25, -25, -15}},
    {{ 95, 105, 115, 135}, { 65,  75,  95, 125}, { 45,  55,  75, 115},
     { 15,  35,  65,  75}, { -5,  15,  45, 105}, {-25,   5,  35,  85}},
    {{ 95,  75,  55,  35}, { 65,  55,  35,  25}, { 45,  25,  15,   5},
     { 15,  15,   5,  -5}, { -5,  -5, -15, -15}, {-25, -25, -25, -25}},
};

// The z of the bounce at rank 0. The rows must stay in the order of `FullPattern`, which indexes
// them.
constexpr ByLine kFullDepths[] = {
    {-60, -30, -30, 0,  0, 0},  // A
    {-30, -30,   0, 0, 30, 0},  // B
    {-60, -30,   0, 0, 30, 0},  // C
};

// The z at ranks 1 to 3, so the row is the rank less one.
constexpr ByLine kPitchedDepths[] = {
    {120, 150, 150, 180, 180, 180},  // length code 1
    {360, 390, 390, 390, 420, 390},  // length code 3
    {660, 690, 690, 690, 690, 690},  // length code 5
};

constexpr ByLine kContactAcross = {92, 65, 41, 20, 0, -20};
constexpr ByLength kContactHeights = {27, 27, 82, 136};
// The rows follow the rank, not the numeric order of the length codes.
constexpr ByLine kContactDepths[] = {
    {14, 44, 68, 82,  89, 82},  // length code 7
    {14, 44, 68, 82,  89, 82},  // length code 1
    {27, 58, 82, 95, 102, 95},  // length code 3
    {-3, 29, 53, 66,  73, 66},  // length code 5
};
// clang-format on

/// Variant 2 pitches further to leg the shorter it is, but for a few lines that are set by hand.
constexpr ByLength kSecondVariantDrift = {10, -10, -30, -50};

struct HandSetLine {
  int type;
  int line;
  ByLength across;
};

constexpr HandSetLine kSecondVariantLines[] = {
    {0, 1, {95, 85, 55, 25}},
    {0, 6, {-15, -25, -25, -35}},
    {2, 1, {115, 65, 25, -15}},
    {21, 6, {-15, -35, -65, -75}},
};

int FirstVariantAcross(const DeliveryKey& key) {
  return kLateralGrids[kTypeShapes[key.type].lateralGrid][key.line - 1][key.lengthRank];
}

int SecondVariantAcross(const DeliveryKey& key) {
  for (const HandSetLine& set : kSecondVariantLines) {
    if (set.type == key.type && set.line == key.line) return set.across[key.lengthRank];
  }
  const bool holdsItsLine = (key.lengthRank == 0 && key.line <= 4) ||
                            (key.lengthRank == 1 && key.line == 1 && key.type < 8);
  const int drift = holdsItsLine ? 0 : kSecondVariantDrift[key.lengthRank];
  return std::clamp(FirstVariantAcross(key) + drift, -75, 115);
}

int BounceDepth(const DeliveryKey& key) {
  FullPattern pattern = kTypeShapes[key.type].fullPattern;
  if (key.variant == 2 && (key.type == 10 || key.type == 22)) pattern = B;
  if (key.variant == 2 && (key.type == 11 || key.type == 23)) {
    pattern = C;
    // One single exception to the table, which has 390 here.
    if (key.line == 2 && key.lengthRank == 2) return 360;
  }
  const ByLine& depths =
      key.lengthRank == 0 ? kFullDepths[pattern] : kPitchedDepths[key.lengthRank - 1];
  return depths[key.line - 1];
}

}  // namespace

engine::Vec3 FromCentimetres(int x, int y, int z) { return engine::Vec3(x, y, z) / 100.0f; }

// "24_1_65" pitches at (0.15, 0, 6.9); "24_2_65" has the same depth but x -0.35.
engine::Vec3 BouncePointOf(const DeliveryKey& key) {
  const int across = key.variant == 1 ? FirstVariantAcross(key) : SecondVariantAcross(key);
  return FromCentimetres(across, 0, BounceDepth(key));
}

engine::Vec3 ContactPointOf(const DeliveryKey& key) {
  return FromCentimetres(kContactAcross[key.line - 1], kContactHeights[key.lengthRank],
                         kContactDepths[key.lengthRank][key.line - 1]);
}

}  // namespace Corvane
