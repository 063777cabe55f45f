// Textures and the result have premultiplied alpha. Lengths are in pixels.

in vec4 vColour;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D image;
#endif
#ifdef ROUNDED
in vec2 vFromCentre;
flat in vec2 vHalfSize;
flat in vec3 vEdge;  // Corner radius, border width, and the width of the fade at the edge.
flat in vec4 vBorder;
#endif

out vec4 result;

void main() {
  vec4 fill = clamp(vColour, 0.0, 1.0);
  result = vec4(fill.rgb * fill.a, fill.a);
#ifdef TEXTURED
  result *= texture(image, vUv);
#endif
#ifdef ROUNDED
  vec2 corner = abs(vFromCentre) - vHalfSize + vEdge.x;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vEdge.x;
  vec4 border = vBorder * clamp((outside + vEdge.y) / vEdge.z + 0.5, 0.0, 1.0);
  result = (border + result * (1.0 - border.a)) * smoothstep(0.0, 1.0, 0.5 - outside / vEdge.z);
#endif
}
