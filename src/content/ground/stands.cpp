/*
 * Builds the stands by modelling one bay in its own frame, straight ahead along z, and placing
 * turned copies around the pitch centre. At turns a point of the cross-section into a point of the
 * bay, and Band, Wall and Tier build surfaces from it. StandScenery gathers the copies by the
 * texture they need: the untextured building, the sponsor boards and the crowd blocks. What varies
 * from bay to bay, such as pennant, sponsor and crowd, is chosen by the bay's number.
 */
#include <array>
#include <cmath>

#include "content/ground/crowd.h"
#include "content/ground/ground_layout.h"
#include "content/ground/scenery.h"
#include "content/ground/sponsors.h"
#include "content/ground/stand_section.h"
#include "content/shapes/shapes.h"

namespace content {

using namespace engine;
using namespace stand;

namespace {

constexpr int kCrowdBlocks = 4;
constexpr float kVaultRise = 1.15f;

constexpr Colour kConcrete = Colour::Hex(0xE3E8F1);
constexpr Colour kNavy = Colour::Hex(0x1A2F66);
constexpr Colour kTrim = Colour::Hex(0xFFC531);
constexpr Colour kGlassTop = Colour::Hex(0x1B2C52);
constexpr Colour kGlassBottom = Colour::Hex(0x6FA6D6);
constexpr Colour kCanvas = Colour::Hex(0xFBFCFF);
constexpr Colour kCanvasShade = Colour::Hex(0xB9CBEA);
/// What the shade of a roof or a balcony makes of the colours under it.
constexpr Colour kShade{0.68f, 0.72f, 0.86f};
constexpr std::array kPennants{Colour::Hex(0x1F6FEB), kTrim, Colour::Hex(0xE5484D),
                               Colour::Hex(0x2FBF71)};

/// `across` runs from 0 at the bay's left edge to 1 at its right.
Vec3 At(Vec2 section, float across) {
  // The half width grows with distance, so the edges of neighbouring bays meet at any depth of the
  // section.
  const float halfWidth = section.x * std::tan(glm::radians(kBayDegrees / 2));
  return {(2 * across - 1) * halfWidth, section.y, section.x};
}

Mesh Graded(Mesh mesh, Colour top, Colour bottom) {
  // Takes v = 0 as the top, so a mesh must be laid from its top edge downwards to get the colours
  // the right way up.
  return Painted(std::move(mesh), [=](const Vertex& v) { return Mix(top, bottom, v.uv.y); });
}

Mesh Band(Vec2 top, Vec2 bottom, float left = 0, float right = 1) {
  // The order of the corners decides which side shows and where v starts. Swapping top and bottom
  // would turn the band's face away.
  return Quad(At(top, left), At(top, right), At(bottom, right), At(bottom, left));
}

/// An upright band that hangs `height` down from `top`.
Mesh Wall(Vec2 top, float height, Colour upper, Colour lower) {
  return Graded(Band(top, top - Vec2{0, height}), upper, lower);
}

Mesh Tier(Vec2 back, Vec2 front, Colour backLight, Colour frontLight) {
  return Graded(Sheet(2, 2, [=](float u, float v) { return At(Lerp(back, front, v), u); }),
                backLight, frontLight);
}

Mesh FrontWall() {
  constexpr float kCoping = 0.12f;
  return Merged(
      {Wall(kLowerFront, kCoping, kConcrete, kConcrete),
       Wall(kLowerFront - Vec2{0, kCoping}, kLowerFront.y - kCoping, kNavy.Shaded(1.5f), kNavy)});
}

Mesh BoardFrame() {
  const Vec3 size{2 * At({kBoardsRadius, 0}, 1).x + 0.06f, kBoardHeight + 0.03f, 0.16f};
  // The box is slightly larger than the board and its front stands 0.02 behind it, so the frame
  // shows as a rim without cutting into the picture.
  return Painted(Moved(Box(size), {0, size.y / 2, kBoardsRadius + size.z / 2 + 0.02f}), kNavy);
}

/// The glazed boxes between the tiers, and the balcony over them.
Mesh Boxes() {
  constexpr int kWindows = 4;
  constexpr float kMullion = 0.012f;
  constexpr Vec2 kSill{kLowerBack.x, kLowerBack.y + 0.3f};
  constexpr Vec2 kLintel{kLowerBack.x, kRibbonBottom.y};
  constexpr Vec2 kProud{0.05f, 0};
  // From the sill up: a wall below the glass, the glass, the balcony's underside and a low coping
  // on its edge. The underside is flat, since kRibbonBottom and kLintel share a height and differ
  // by 0.5 in distance.
  Mesh boxes = Merged({Wall(kSill, 0.3f, kConcrete, kConcrete * kShade),
                       Graded(Band(kLintel, kSill), kGlassTop, kGlassBottom),
                       Graded(Band(kRibbonBottom, kLintel), kCanvasShade, kCanvasShade * kShade),
                       Wall(kUpperFront + Vec2{0, 0.14f}, 0.14f, kConcrete, kConcrete)});
  // The bars stand at 0, 0.25, 0.5 and 0.75, set 0.05 in front of the glass. There is none at 1,
  // because the next bay's first bar straddles that edge.
  for (int window = 0; window < kWindows; ++window) {
    const float across = static_cast<float>(window) / kWindows;
    Append(boxes,
           Graded(Band(kLintel - kProud, kSill - kProud, across - kMullion, across + kMullion),
                  kConcrete * kShade, kConcrete));
  }
  return boxes;
}

Mesh Roof() {
  constexpr int kFacets = 6;
  // Arches the roof across the bay. The sine is zero at both edges, so neighbouring roofs join,
  // and at mid-bay the front edge rises by 1.15 but the back by 0.45 of that, about 0.52.
  const auto vault = [](Vec2 from, Vec2 to) {
    return [=](float u, float v) {
      const Vec2 section = Lerp(from, to, v);
      const float flare = section.x < kUpperFront.x ? 1 : 0.45f;
      return At(section + Vec2{0, kVaultRise * flare * std::sin(kPi * u)}, u);
    };
  };
  const Mesh underside =
      Painted(Sheet(kFacets, 1, vault(kRoofFront, kRoofBack)), [](const Vertex& v) {
        // Darkest at the back corners, where the share of shade reaches 0.3 + 0.45 + 0.25 = 1, and
        // lightest at the middle of the front edge, where it is 0.3.
        return Mix(kCanvas, kCanvasShade, 0.3f + 0.45f * v.uv.y + 0.25f * std::abs(2 * v.uv.x - 1));
      });
  // The same vault with its ends swapped, which turns the faces upward.
  const Mesh topside =
      Painted(Sheet(kFacets, 1, vault(kRoofBack, kRoofFront)),
              [](const Vertex& v) { return Mix(kCanvas, kCanvasShade, 0.6f * v.uv.x * v.uv.x); });
  const Mesh edging = Sheet(kFacets, 1, vault(kRoofFront + Vec2{0, 0.3f}, kRoofFront));
  constexpr Vec2 kBehind{0.25f, -0.15f};
  const Vec2 parapet = kUpperBack + Vec2{0, 0.6f};
  // Struts stand at the left edge alone, as the next bay supplies those at the right.
  const Mesh frame = Merged({Tube({At(parapet + kBehind, 0), At(kRoofBack, 0)}, 0.16f, 3),
                             Tube({At(parapet + kBehind, 0), At(kRoofFront, 0)}, 0.1f, 3)});
  return Merged({underside, topside, Painted(edging, kCanvas),
                 Painted(frame, kConcrete.Shaded(0.86f)),
                 Wall(parapet, 0.6f, kNavy.Shaded(1.5f), kNavy)});
}

Mesh Pennant(Colour colour) {
  const Vec3 foot = At(kRoofFront, 0);
  const Vec3 tip = foot + kUp * 2.9f;
  const Vec3 fly = tip + Vec3{1.5f, -0.5f, 0};
  return Merged({Painted(Tube({foot, tip}, 0.05f, 3), kCanvas),
                 Painted(Quad(tip, fly, fly - kUp * 0.05f, tip - kUp * 0.85f), colour)});
}

// Expects a part in the frame of bay 0; the turn is made about the pitch centre.
void PutInBay(Mesh& ring, Mesh part, int bay) {
  const float degrees = kBayDegrees * static_cast<float>(bay);
  Append(ring, Moved(std::move(part), kPitchCentre, {0, degrees, 0}));
}

}  // namespace

Scenery StandScenery() {
  const Mesh structure = Merged({FrontWall(), Boxes(), Roof()});
  const Mesh board = Band({kBoardsRadius, kBoardHeight}, {kBoardsRadius, 0});
  const Mesh ribbon = Band(kUpperFront, kRibbonBottom);
  // The light multiplies the crowd picture: full at the front and shaded towards the back, more
  // deeply in the upper tier.
  const std::array tiers{Tier(kLowerBack, kLowerFront, Mix(kWhite, kShade, 0.4f), kWhite),
                         Tier(kUpperBack, kUpperFront, Mix(kWhite, kShade, 0.75f), kWhite)};
  Mesh building;
  Mesh boards;
  std::array<Mesh, kCrowdBlocks> crowds;
  for (int bay = 0; bay < kBays; ++bay) {
    PutInBay(building, Merged({structure, Pennant(kPennants[bay % kPennants.size()])}), bay);
    // Each fourth bay shows board 0. The rest count through 1 to 6 without a break, as bay - bay /
    // 4 leaves out the fourth bays: bays 1, 2, 3, 5 and 6 show 5, 6, 1, 2 and 3.
    PutInBay(boards, Mapped(ribbon, SponsorBoard(bay % 4 == 0 ? 0 : (bay - bay / 4 + 3) % 6 + 1)),
             bay);
    if (!HoldsSightScreen(bay)) {
      PutInBay(building, BoardFrame(), bay);
      PutInBay(boards, Mapped(board, SponsorBoard(bay)), bay);
    }
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
      // The tiers of a bay are two blocks apart, so they differ. The last term shifts the pattern
      // after each four bays: on the lower tier bays 0 to 5 take blocks 0, 1, 2, 3, 1, 2, so
      // neighbours differ too.
      PutInBay(crowds[(bay + 2 * tier + bay / kCrowdBlocks) % kCrowdBlocks], tiers[tier], bay);
    }
  }

  Scenery scenery{PaintedPiece("Stands", std::move(building)),
                  PaintedPiece("Boards", std::move(boards), SponsorBoards())};
  for (std::uint32_t block = 0; block < kCrowdBlocks; ++block) {
    scenery.push_back(PaintedPiece("Crowd", std::move(crowds[block]), CrowdBlock(block)));
  }
  return scenery;
}

}  // namespace content
