/*
 * Turns delivery keys into text, flight slots and speed classes, and lists every key from which
 * the lookup tables are built.
 */
#include "delivery/delivery_key.h"

namespace Corvane {
namespace {

constexpr int kLengthCount = kLengthCodes.size();
constexpr int kFlightSlotsPerType = 48;

struct SpeedBand {
  int firstType;
  int lastType;
  SpeedClass speed;
};

// Types in none of the bands, 0 to 2, 6 to 8 and 12 to 17, come out as medium.
constexpr SpeedBand kSpeedBands[] = {
    {3, 5, SpeedClass::Spin},
    {9, 11, SpeedClass::Spin},
    {18, 23, SpeedClass::Spin},
    {24, 28, SpeedClass::Fast},
};

}  // namespace

std::string DeliveryKey::Text() const {
  return std::to_string(type) + '_' + std::to_string(variant) + '_' +
         std::to_string(line * 10 + kLengthCodes.at(lengthRank));
}

int DeliveryKey::FlightIndex() const {
  return kFlightSlotsPerType * type + kLengthCount * (line - 1) + lengthRank;
}

std::vector<DeliveryKey> AllDeliveryKeys() {
  std::vector<DeliveryKey> keys;
  for (int type = 0; type < kDeliveryTypeCount; ++type) {
    for (int variant : {1, 2}) {
      for (int line = 1; line <= kDeliveryLineCount; ++line) {
        for (int rank = 0; rank < kLengthCount; ++rank) keys.push_back({type, variant, line, rank});
      }
    }
  }
  return keys;
}

SpeedClass SpeedClassOf(int deliveryType) {
  for (const SpeedBand& band : kSpeedBands) {
    if (deliveryType >= band.firstType && deliveryType <= band.lastType) return band.speed;
  }
  return SpeedClass::Medium;
}

}  // namespace Corvane
