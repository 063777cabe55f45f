#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "content/figures/skeleton.h"
#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

namespace content::sculpt {

/// How finely a figure is modelled: across the field, on the pitch, or filling the screen.
enum class Detail { Far, Near, Close };

/// A colour as 0xRRGGBB.
using Paint = std::uint32_t;

/// The one or two bones that a point follows.
struct Binding {
  constexpr Binding(Bone only = Bone::Hips) : bone(only), other(only) {}
  constexpr Binding(Bone first, Bone second, float secondShare = 0.5f)
      : bone(first), other(second), share(secondShare) {}

  Bone bone;
  Bone other;
  float share = 0;  ///< How much of the pull is `other`'s.
};

struct SurfacePoint {
  engine::Vec3 position;
  Binding binding;
  float shade = 1;  ///< Darkens the paint, for grooves and folds.
};

/// A smooth surface through a grid of points.
struct Sheet {
  int rows;
  int columns;
  bool closed;  ///< The last column joins the first.
  std::function<SurfacePoint(int row, int column)> point;
  std::function<Paint(int row, int column)> paint;  ///< Of the patch that begins at that point.
  /// Which way a flat sheet faces. Without it a sheet faces away from its own middle.
  std::optional<engine::Vec3> facing = {};
};

/// One cross-section of a loft: an oval round the y axis.
struct Ring {
  float y;
  float halfWidth;  ///< Along x.
  float halfDepth;  ///< Along z.
  float z;
  Paint paint;  ///< From this ring to the next.
  Binding binding;
  Detail from = Detail::Far;  ///< Coarser figures leave the ring out.
  float dip = 0;              ///< Lowers its front and back into a V.
};

struct LoftStyle {
  int sides = 8;
  /// 2 gives an ellipse, more a rounded box.
  float squareness = 2;
  /// Changes a point, given its angle in degrees from +z toward +x.
  std::function<void(SurfacePoint&, float angle)> shape = {};
  /// Chooses a patch's paint, given its ring and the angle of its middle.
  std::function<Paint(const Ring&, float angle)> paint = {};
};

/// Where a bone stands while the figure is modelled, relative to his root.
engine::Mat4 ModelledFrame(Bone bone);

/// The point at `angle` degrees from +z toward +x on an oval of radius 1 (see `LoftStyle`).
engine::Vec3 OvalPoint(float angle, float squareness = 2);

/// Collects smooth, painted surfaces that follow the skeleton, and makes one mesh of them.
class Sculpture {
 public:
  explicit Sculpture(Detail detail) : detail_(detail) {}

  bool Shows(Detail from) const { return detail_ >= from; }
  /// The one of three counts that suits the detail.
  int Count(int far, int near, int close) const;

  /// What `add` adds is given in `frame`, which is relative to the frame around it.
  void Within(const engine::Mat4& frame, const std::function<void()>& add);
  /// What `add` adds is given relative to the joint of `bone`, along the bone's own axes.
  void On(Bone bone, const std::function<void()>& add);
  /// `add` models something of the right side; the left gets its mirror image.
  void OnBothSides(const std::function<void()>& add);

  void AddSheet(const Sheet& sheet);
  void AddLoft(const std::vector<Ring>& rings, const LoftStyle& style);
  /// A round bar along `path`. With `rounded` its ends close; otherwise they must be buried.
  void AddBar(std::span<const engine::Vec3> path, float radius, int sides, Paint paint,
              Binding binding, bool rounded = false);
  void AddBlob(engine::Vec3 centre, engine::Vec3 radii, int sides, Paint paint, Binding binding);
  /// A flat mark, all of whose outline can be seen from its first corner.
  void AddPatch(std::span<const engine::Vec3> outline, engine::Vec3 facing, Paint paint,
                Binding binding);

  /// Hides the joins of surfaces that run into each other: what has been added so far is lit as if
  /// it were draped over the line from `from` to `to`, fully at its middle and not at all beyond
  /// `extent` from there.
  void SmoothOver(engine::Vec3 from, engine::Vec3 to, engine::Vec3 extent);

  /// The mesh, whose bones are the skeleton's in their order.
  std::shared_ptr<const engine::Mesh> ToMesh() const;

 private:
  struct Corner {
    SurfacePoint point;
    engine::Vec3 normal;
    Paint paint;
  };

  std::uint32_t AddCorner(SurfacePoint point, engine::Vec3 normal, Paint paint);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Detail detail_;
  engine::Mat4 frame_{1};
  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace content::sculpt
