// The quads of the canvas. Positions are pixels from the top left.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 box;
layout(location = 4) in vec3 edge;
layout(location = 5) in vec4 border;

uniform vec2 targetSize;
uniform float downward;  // 1 where the top row is the first, else -1.

out vec4 vColour;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef ROUNDED
out vec2 vFromCentre;
flat out vec2 vHalfSize;
flat out vec3 vEdge;
flat out vec4 vBorder;
#endif

void main() {
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
  gl_Position.y *= downward;
  vColour = colour;
#ifdef TEXTURED
  vUv = uv;
#endif
#ifdef ROUNDED
  vFromCentre = box.xy;
  vHalfSize = box.zw;
  vEdge = edge;
  vBorder = vec4(border.rgb * border.a, border.a);
#endif
}
