#pragma once

#include <array>
#include <string>
#include <vector>

namespace Corvane {

inline constexpr int kDeliveryTypeCount = 29;
inline constexpr int kDeliveryLineCount = 6;

/// The length codes from the fullest ball to the shortest. A code's place here is its rank.
inline constexpr std::array kLengthCodes{7, 1, 3, 5};

/// One ball that can be bowled. Components pass it around as text, such as "24_1_65".
struct DeliveryKey {
  int type = 0;        ///< 0 to 28: how the ball moves, and how fast.
  int variant = 1;     ///< 1 or 2. Only variant 1 has flights.
  int line = 1;        ///< 1 (wide of off stump) to 6 (down the leg side).
  int lengthRank = 0;  ///< Index into `kLengthCodes`.

  /// "type_variant_" followed by the line and the length code.
  std::string Text() const;

  /// The key's slot in the bank of flights. Each type owns 48 slots and fills the first 24.
  int FlightIndex() const;
};

/// Every key of both variants, ordered by type, variant, line and length rank.
std::vector<DeliveryKey> AllDeliveryKeys();

enum class SpeedClass { Spin, Medium, Fast };

/// How fast a delivery type travels, whoever bowls it. Unknown types are medium.
SpeedClass SpeedClassOf(int deliveryType);

}  // namespace Corvane
