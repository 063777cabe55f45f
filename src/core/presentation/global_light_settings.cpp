/*
 * Writes fixed ambient and shadow values to the current lighting on the first frame.
 */
#include "core/presentation/global_light_settings.h"

#include "core/corvane_utils.h"
#include "engine/graphics/lighting.h"

namespace Corvane::P2 {

using namespace engine;

void GlobalLightSettings::OnFirstFrame() {
  SetSceneLightingSettings();
  SetShadowQualitySettings();
}

void GlobalLightSettings::SetSceneLightingSettings() {
  Lighting::Current().ambient = CorvaneUtils::ColorRGB(181, 192, 212);
}

void GlobalLightSettings::SetShadowQualitySettings() {
  // The whole value is replaced, so a field of the shadow settings left out of this list would
  // take its default and not keep its earlier setting.
  Lighting::Current().shadows = {.kind = ShadowSettings::Kind::Hard,
                                 .resolution = ShadowSettings::Resolution::Medium,
                                 .distance = 70,
                                 .nearPlaneOffset = 3};
}

}  // namespace Corvane::P2
