// Textures and the result have premultiplied alpha.

#include "daylight.glsl"

in vec4 vColour;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D image;
#endif
#ifdef POLISHED
in vec3 vPosition;
in vec3 vNormal;
uniform vec3 eye;
uniform float gloss;
uniform mat4 worldToShadow;
uniform highp sampler2DShadow shadowMap;
#endif

out vec4 result;

void main() {
  result = vColour;
#ifdef TEXTURED
  result *= texture(image, vUv);
#endif
#ifdef POLISHED
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 towardEye = normalize(eye - vPosition);
  // Looking the shadow up a little off the surface keeps it from shading itself.
  vec3 probe = vPosition + normal * 0.015 + towardSun * 0.03;
  float sunlit = texture(shadowMap, (worldToShadow * vec4(probe, 1.0)).xyz);

  float mirrored = max(dot(normal, normalize(towardSun + towardEye)), 0.0);
  float highlight = mirrored / (48.0 - 47.0 * mirrored) * mirrored;
  float grazing = 1.0 - clamp(dot(normal, towardEye), 0.0, 1.0);
  vec3 sheen = sun * (0.7 * gloss * highlight * sunlit) +
               ambient * (grazing * grazing * grazing * (0.14 + 0.1 * normal.y));
  result.rgb = result.rgb * Daylight(normal, sunlit) + sheen * result.a;
#endif
}
