#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/material.h"

namespace content {

/// One block of seats full of people, seen from the front, with half an aisle down each side. Every
/// seed gives other people.
std::shared_ptr<const engine::Texture> CrowdBlock(std::uint32_t seed);

}  // namespace content
