#include "match/batting/tap/batsman_animation_data.h"

namespace Corvane::P1 {

const std::map<std::string, int> BatsmanAnimationData::contactZoneToAnimIndexDictionary = [] {
  std::map<std::string, int> clips;
  for (int height = 0; height < 3; ++height) {
    for (int line = 0; line < 10; ++line) {
      clips[std::to_string(line) + std::to_string(height)] = 10 * height + line;
    }
  }
  return clips;
}();

}  // namespace Corvane::P1
