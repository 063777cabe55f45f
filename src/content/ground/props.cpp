/*
 * Makes the ball, the mark for its bounce, and the stumps with their bails. Private functions
 * build the meshes round their own origins with the colours in the vertices, and the Add functions
 * hang them in the scene under a parent. A mesh is built on the first call and kept in a static,
 * so later models share it and changing it would change them too.
 */
#include "content/ground/props.h"

#include "content/ground/ground_layout.h"
#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"

namespace content {

using namespace engine;

namespace {

constexpr Colour kLeather = Colour::Hex(0xFF2A2E);
constexpr Colour kSeam = Colour::Hex(0xFFF4E0);
constexpr Colour kMarker = Colour::Hex(0x1F8BFF);
constexpr Colour kStumpPaint = Colour::Hex(0xFFFDF5);
constexpr Colour kStumpBand = Colour::Hex(0x1F6FEB);
constexpr Colour kBailPaint = Colour::Hex(0xFF8A1F);

constexpr float kMarkerRadius = 0.3f;
constexpr float kMarkerHeight = 0.02f;
constexpr float kBailRadius = 0.014f;

Mesh BallMesh() {
  constexpr int kSides = 16;
  // One hundredth wider than the ball, so the band lies just proud of the leather instead of being
  // buried in it.
  constexpr float kSeamRadius = kBallRadius * 1.01f;
  constexpr float kHalfSeam = kBallRadius * 0.09f;
  const Mesh seam = Lathe({{kSeamRadius, kHalfSeam}, {kSeamRadius, -kHalfSeam}}, kSides);
  // The turn tips the seam out of the level plane in which it is made.
  return Moved(Merged({Painted(Sphere(kBallRadius, kSides, 10), kLeather), Painted(seam, kSeam)}),
               {}, {0, 20, 75});
}

Mesh MarkerMesh() {
  constexpr int kSides = 28;
  // The steps are fractions of kMarkerRadius, so the white rim ends at 0.3 * 1.14 = 0.342 m. The
  // partly clear step needs the transparent material set in AddBounceMarkerModel.
  return Roundel(kMarkerRadius, kSides,
                 {{0.26f, kWhite},
                  {0.68f, Mix(kMarker, kWhite, 0.35f).WithAlpha(0.75f)},
                  {1, kMarker},
                  {1.14f, kWhite}});
}

Mesh StumpMesh() {
  constexpr int kSides = 8;
  constexpr float kShoulder = kStumpHeight - kStumpRadius * 0.6f;
  // Separate lengths that share their end heights give the band sharp edges; one profile would
  // blend the colours between its rings.
  const auto length = [](float top, float bottom, Colour colour) {
    return Painted(Lathe({{kStumpRadius, top}, {kStumpRadius, bottom}}, kSides), colour);
  };
  const Mesh dome = Lathe({{0, kStumpHeight}, {kStumpRadius, kShoulder}}, kSides);
  // The spike shows only when the stump is knocked out of the ground.
  const Mesh spike = Lathe({{kStumpRadius, 0}, {0, -0.07f}}, kSides);
  return Merged({Painted(dome, kStumpPaint), length(kShoulder, 0.58f, kStumpPaint),
                 length(0.58f, 0.36f, kStumpBand), length(0.36f, 0, kStumpPaint),
                 Painted(spike, kStumpPaint.Shaded(0.6f))});
}

Mesh BailMesh() {
  // Half the gap between stumps, so a bail reaches from the middle of one stump to the middle of
  // the next.
  constexpr float kHalf = kStumpSpacing / 2;
  const Mesh spindle = Lathe(
      {{0, kHalf}, {kBailRadius, kHalf * 0.7f}, {kBailRadius, -kHalf * 0.7f}, {0, -kHalf}}, 6);
  // The spindle is made upright; the quarter turn lays it along x, the line of the stumps.
  return Painted(Moved(spindle, {}, {0, 0, 90}), kBailPaint);
}

}  // namespace

SceneObject& AddBallModel(SceneObject& parent) {
  static const auto mesh = Shared(BallMesh());
  return AddModel(parent, "BallModel", mesh, {.gloss = 0.9f, .receivesShadow = false});
}

SceneObject& AddBounceMarkerModel(SceneObject& parent) {
  // Lifted 2 cm, which clears the pitch and the painted lines.
  static const auto mesh = Shared(Moved(MarkerMesh(), kUp * kMarkerHeight));
  return AddModel(parent, "BounceMarkerModel", mesh,
                  {.lit = false, .transparent = true, .castsShadow = false});
}

// The pieces hang under one root and are handed back separately, so one can be moved without the
// others. Off is toward +x, as in the ground's layout.
StumpsModel AddStumpsModel(SceneObject& parent) {
  static const auto stumpMesh = Shared(StumpMesh());
  static const auto bailMesh = Shared(BailMesh());
  const Material paint{.gloss = 0.3f, .receivesShadow = false};
  SceneObject& root = parent.AddChild("Stumps");
  const auto stump = [&](const char* name, float place) {
    return &AddModel(root, name, stumpMesh, paint, {place * kStumpSpacing, 0, 0});
  };
  const auto bail = [&](const char* name, float place) {
    // The bails centre on x = -0.055 and 0.055, between the stumps. Raised by half their radius,
    // they settle slightly among the domed tops instead of hovering.
    return &AddModel(root, name, bailMesh, paint,
                     {place * kStumpSpacing, kStumpHeight + kBailRadius / 2, 0});
  };
  return {root,
          {stump("LegStump", -1), stump("MiddleStump", 0), stump("OffStump", 1)},
          {bail("LegBail", -0.5f), bail("OffBail", 0.5f)}};
}

}  // namespace content
