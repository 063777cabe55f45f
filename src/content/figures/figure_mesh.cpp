/*
 * Builds the mesh of a whole figure for an outfit and a level of detail, and keeps it for whoever
 * asks for the same pair again. FigureMesh sculpts body, head and hair, and Dress then adds what
 * the role wears.
 */
#include "content/figures/figure_mesh.h"

#include <map>
#include <utility>

#include "content/figures/body.h"
#include "content/figures/head.h"
#include "content/figures/headgear.h"
#include "content/figures/protection.h"

namespace content::sculpt {
namespace {

void Dress(Sculpture& figure, Outfit::Role role, const Kit& kit, const Looks& looks) {
  switch (role) {
    case Outfit::Role::Batsman:
      SculptHelmet(figure, kit);
      SculptBattingPads(figure, kit);
      SculptBattingGloves(figure, kit);
      return;
    case Outfit::Role::Keeper:
      SculptCap(figure, kit);
      SculptKeepingPads(figure);
      SculptKeepingGloves(figure, kit);
      return;
    case Outfit::Role::Fielder:
      SculptCap(figure, kit);
      break;
    case Outfit::Role::Umpire:
      SculptSunHat(figure, kit);
      break;
    case Outfit::Role::Bowler:
      break;
  }
  // Batsman and keeper have returned above, since their gloves take the place of bare hands.
  SculptHands(figure, looks);
}

}  // namespace

std::shared_ptr<const engine::Mesh> FigureMesh(const Outfit& outfit, Detail detail) {
  static std::map<std::pair<Outfit, Detail>, std::shared_ptr<const engine::Mesh>> made;
  // A new pair gets an empty entry here, which the last line fills; the reference stays valid as
  // the map grows.
  std::shared_ptr<const engine::Mesh>& mesh = made[{outfit, detail}];
  if (mesh) return mesh;

  const Kit kit = KitOf(outfit.role);
  const Looks looks = LooksOf(outfit.person);
  Sculpture figure(detail);
  SculptBody(figure, kit, looks);
  SculptHead(figure, looks);
  // The bowler is the one role that Dress leaves without headgear.
  SculptHair(figure, looks, outfit.role != Outfit::Role::Bowler);
  Dress(figure, outfit.role, kit, looks);
  return mesh = figure.ToMesh();
}

}  // namespace content::sculpt
