// The result multiplies the ground, which has been drawn in full sun.

in vec3 vInShadowMap;
flat in vec3 vShade;

uniform highp sampler2DShadow shadowMap;

out vec4 result;

void main() {
  // The ground is seen from a low angle, so a pixel covers many texels: this antialiases the edge.
  vec3 spread = dFdy(vInShadowMap) / 3.0;
  float sunlit = texture(shadowMap, vInShadowMap - spread) + texture(shadowMap, vInShadowMap) +
                 texture(shadowMap, vInShadowMap + spread);
  result = vec4(mix(vShade, vec3(1.0), sunlit / 3.0), 1.0);
}
