// Lays one tile of the shadow map on the ground, as a strip of four vertices without attributes.

#include "daylight.glsl"

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform mat3 corners;  // One corner, and the two sides that leave it.

out vec3 vInShadowMap;
flat out vec3 vShade;

void main() {
  vec4 inWorld = vec4(corners * vec3(1, gl_VertexID & 1, gl_VertexID >> 1), 1.0);
  gl_Position = worldToClip * inWorld;
  vInShadowMap = (worldToShadow * inWorld).xyz;
  const vec3 up = vec3(0.0, 1.0, 0.0);
  vShade = Daylight(up, 0.0) / Daylight(up, 1.0);
}
