// Scenery is lit at its vertices. What is POLISHED is lit at every pixel, and takes shadows.

#include "daylight.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;

uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec2 textureOffset;
uniform float lit;

out vec4 vColour;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef POLISHED
out vec3 vPosition;
out vec3 vNormal;
#endif

void main() {
  vec4 inWorld = toWorld * vec4(position, 1.0);
  gl_Position = worldToClip * inWorld;
  vColour = colour * tint;
  vColour.rgb *= vColour.a;
#ifdef TEXTURED
  vUv = uv + textureOffset;
#endif
#ifdef POLISHED
  vPosition = inWorld.xyz;
  vNormal = normalToWorld * normal;
#else
  if (lit > 0.0) vColour.rgb *= Daylight(normalize(normalToWorld * normal), 1.0);
#endif
}
