#pragma once

#include "engine/math/colour.h"

/// The colours of the whole interface.
namespace content::Palette {

/// Panels, and the outline of light text on a picture.
inline constexpr engine::Colour kNavy = engine::Colour::Hex(0x0E1B3D);
/// The lit top of a panel.
inline constexpr engine::Colour kNavyLight = engine::Colour::Hex(0x1D3570);
/// What is sunk into a panel.
inline constexpr engine::Colour kNavyDeep = engine::Colour::Hex(0x08122C);
/// A panel's rim.
inline constexpr engine::Colour kEdge = engine::Colour::Hex(0x3E5FAE);

inline constexpr engine::Colour kBlue = engine::Colour::Hex(0x1F6FEB);
/// The main action.
inline constexpr engine::Colour kGrass = engine::Colour::Hex(0x2FBF71);
/// Stars and coins.
inline constexpr engine::Colour kGold = engine::Colour::Hex(0xFFC531);
/// Wickets, and leaving.
inline constexpr engine::Colour kRed = engine::Colour::Hex(0xE5484D);
/// Energy.
inline constexpr engine::Colour kSky = engine::Colour::Hex(0x43CFFF);
/// An action that should not catch the eye, or a switch that is off.
inline constexpr engine::Colour kSlate = engine::Colour::Hex(0x4A5C8C);

inline constexpr engine::Colour kText = engine::kWhite;
inline constexpr engine::Colour kMutedText = engine::Colour::Hex(0xA9BCE8);

}  // namespace content::Palette
